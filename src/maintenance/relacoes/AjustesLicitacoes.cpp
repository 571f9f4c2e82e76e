// The procurement adjustments: the month a process is sent in (CADLIC.ENVIOTCE), the expense
// sheet of each item, the data of the legal opinions, and the pick list of processes.
#include "maintenance/relacoes/Grades.h"

#include "data/dataset/ClientDataSet.h"
#include "data/modulo/SqlModulo.h"
#include "data/modulo/TDM.h"
#include "maintenance/busca/DescricaoBusca.h"

namespace {

// The modality names the processes are searched by.
const QStringList modalidades = {"MAT / SERV - CONCORRENCIA", "MAT / SERV - CONVITE", "MAT / SERV - TOMADA",
                                 "OBRA CONVITE", "OBRA TOMADA", "OBRA CONCORRENCIA", "OBRA DISPENSA",
                                 "PREGÃO PRESENCIAL", "PREGÃO ELETRÔNICO", "DISPENSA", "INEXIGIBILIDADE"};

// The search panel of the process screens: process number, year (when `campoAno` is given),
// modality and number within it.
QList<FiltroGrade> filtrosProcesso(const char *campoAno, const char *campoModalidade)
{
    // The process number matches by prefix, so typing its first digits already narrows the list.
    FiltroGrade numero{"PROCLIC", "Num.Licit.", "PROCLIC", ModoFiltro::ComecaCom};
    // The modality is compared with whichever column the caller names, because the queries using
    // this panel call it MODALIDADE or LICIT.
    FiltroGrade modalidade{"MODALIDADE", "Modalidade", QString::fromLatin1(campoModalidade), ModoFiltro::Igual};
    // The first choice has an empty value, which passes every row, so the panel starts with no
    // modality condition.
    modalidade.opcoes = {{QString(), QString()}};
    // Each name is both label and value, so rows are compared on the full name. The look-up builds
    // that name from MODLIC with nomeDaModalidade.
    for (const QString &m : modalidades)
        modalidade.opcoes.append(OpcaoFiltro{m, m});
    QList<FiltroGrade> r{numero};
    // A null campoAno leaves the year out: the send-month grid gets three filters, and the
    // item-sheet grid and the look-up get four.
    if (campoAno)
        r.append(FiltroGrade{"ANO", "Ano", QString::fromLatin1(campoAno), ModoFiltro::Igual, false, {}, {}, true});
    r << modalidade << FiltroGrade{"NUMPRO", "Num.Modalidade", "NUMPRO", ModoFiltro::Igual};
    return r;
}

// The modality's name from its code (MODLIC); any other code gives null.
QString nomeDaModalidade()
{
    // Pairs each MODLIC code with its name. The codes are distinct, so the order only sets the
    // order of the WHEN branches. LEILÃO is not among the filter's modality choices, so those
    // processes show only under the empty choice.
    static const QList<QPair<const char *, const char *>> nomes = {
        {"PP01", "PREGÃO PRESENCIAL"}, {"PE01", "PREGÃO ELETRÔNICO"}, {"CON4", "MAT / SERV - CONCORRENCIA"},
        {"DI01", "DISPENSA"}, {"CCO2", "MAT / SERV - CONVITE"}, {"TOM3", "MAT / SERV - TOMADA"},
        {"DI02", "OBRA DISPENSA"}, {"CCO5", "OBRA CONVITE"}, {"TOM6", "OBRA TOMADA"},
        {"CON7", "OBRA CONCORRENCIA"}, {"IN01", "INEXIGIBILIDADE"}, {"LEIL", "LEILÃO"}};
    // The text is an SQL CASE on A.MODLIC, so the caller's query must alias CADLIC as A. For
    // example, the first pair adds " WHEN 'PP01' THEN 'PREGÃO PRESENCIAL'". The names are read as
    // UTF-8 to keep their accents.
    QString r = QStringLiteral("CASE A.MODLIC");
    for (const auto &[codigo, nome] : nomes)
        r += QStringLiteral(" WHEN '%1' THEN '%2'").arg(QString::fromLatin1(codigo), QString::fromUtf8(nome));
    return r + QStringLiteral(" END");
}

std::function<QString(ConexaoFirebird &, const ClientDataSet &)> objeto()
{
    // The detail pane shows the current row's DISCR; the connection is not used.
    return [](ConexaoFirebird &, const ClientDataSet &linha) { return linha.campo(QStringLiteral("DISCR")).comoTexto(); };
}

// "00" sends the process in the opening package; 1 to 12 in that month's run; empty in the
// month of its notice.
std::optional<QString> mesDeEnvio(const QString &digitado)
{
    // Surrounding blanks are dropped before any comparison, so " 0 " counts as "0".
    const QString valor = digitado.trimmed();
    // Both "0" and "00" give "00". Every other text, the empty one included, is left to
    // normalizarEnvioTCE, and an empty result from it means the text is refused.
    if (valor == QLatin1String("0") || valor == QLatin1String("00"))
        return QStringLiteral("00");
    return normalizarEnvioTCE(valor);
}

std::optional<Recusa> mesDeEnvioValido(ConexaoFirebird &, const ClientDataSet &, const QString &novo)
{
    // The check asks only whether mesDeEnvio accepts the text. The ENVIOTCE adjustment uses the
    // same rule to rewrite it, so every accepted value has a rewritten form.
    if (mesDeEnvio(novo))
        return std::nullopt;
    return Recusa{QStringLiteral("Aviso"), QStringLiteral("O Mês deve ser entre 1 e 12")};
}

std::optional<Recusa> fichaExiste(ConexaoFirebird &conexao, const ClientDataSet &, const QString &novo)
{
    // An empty sheet passes without a query, so the user can clear FICHA.
    if (novo.trimmed().isEmpty())
        return std::nullopt;
    bool numero = false;
    const int ficha = novo.trimmed().toInt(&numero);
    // A text that is not an integer (such as "12a") and a number with no DESDIS row both end in
    // the same refusal below. One matching row is enough to accept the number.
    if (numero
        && !ClientDataSet::consultar(conexao, QStringLiteral("select * from desdis where ficha = ?"), {ficha}).vazio())
        return std::nullopt;
    return Recusa{QStringLiteral("Aviso"), QStringLiteral("Número de Ficha não Existe")};
}

// F2 on the sheet: the budget-allocation search with every allocation.
ConsultaGrade consultaFichas()
{
    // Choosing a row in the F2 look-up copies its FICHA into the edited row's FICHA column.
    ConsultaGrade c;
    c.campoDestino = QStringLiteral("FICHA");
    c.campoCodigo = QStringLiteral("FICHA");
    c.titulo = buscaDespesa().titulo;
    // Runs the expense search with no filter values, so every allocation is read. The search
    // description is fetched again at each read, while its columns are copied only once, when the
    // look-up is built.
    c.ler = [](ConexaoFirebird &conexao, ClientDataSet &destino) { destino = executarBusca(conexao, buscaDespesa(), {}); };
    for (const ColunaBusca &coluna : buscaDespesa().colunas)
        c.colunas.append(ColunaGrade{coluna.campo, coluna.titulo});
    return c;
}

std::optional<Recusa> tipoDocumentoParecer(ConexaoFirebird &, const ClientDataSet &, const QString &novo)
{
    // The text is trimmed and upper-cased, so "o" and " c" pass. The PARECERRESPTPDOC adjustment
    // stores that same upper-cased form.
    const QString tipo = novo.trimmed().toUpper();
    if (tipo.isEmpty() || tipo == QLatin1String("O") || tipo == QLatin1String("C"))
        return std::nullopt;
    return Recusa{QStringLiteral("Aviso"), QStringLiteral("Selecione o Tipo de Documento do Resposável (O ou C).")};
}

// An opinion is shown as a problem when its responsible's document is typed "O", or is neither
// a CPF (11) nor a CNPJ (14).
bool parecerComProblema(const ClientDataSet &linha)
{
    // The length is taken from the trimmed text as stored, punctuation included. For example,
    // "12345678901" (11) passes on length, while an empty document (0) is flagged.
    const int tamanho = static_cast<int>(linha.campo(QStringLiteral("PARECERRESPDOC")).comoTexto().trimmed().size());
    // The type is compared as stored, without trimming.
    return linha.campo(QStringLiteral("PARECERRESPTPDOC")).comoTexto() == QLatin1String("O")
           || (tamanho != 11 && tamanho != 14);
}

}  // namespace

const DescricaoGrade &gradeLicitacaoEnvioMes()
{
    // Built once, on the first call. The reference then stays valid for the rest of the run, which
    // GradeManutencao needs because it keeps the description by reference.
    static const DescricaoGrade d = [] {
        DescricaoGrade r;
        r.classe = QStringLiteral("TFrmLicitacaoEnvioMes");
        r.titulo = QStringLiteral("ENVIAR LICITAÇÕES EM MÊS DIFERENTE DA DATA DO EDITAL");
        r.sql = sqlModulo::licitacaoEnvioMes;
        r.tabela = QStringLiteral("CADLIC");
        r.chave = QStringLiteral("NUMLIC");
        r.colunas = {{"ENVIOTCE", "Enviar Mês", true, 2}, {"PROCLIC", "Num. Licit."}, {"NUMLIC", "Cód.Licit."},
                     {"DATAE", "Data Edital"}, {"NUMPRO", "Núm. Modalidade"}, {"ANOLIC", "Ano Licit."},
                     {"MODALIDADE", "Modalidade"}, {"COMP", "Status Licitação"}, {"EMPRESA", "Empresa"}};
        // This grid has no year filter, and the modality column of its query is MODALIDADE.
        r.filtros = filtrosProcesso(nullptr, "MODALIDADE");
        r.verificacoes.insert(QStringLiteral("ENVIOTCE"), mesDeEnvioValido);
        // The check runs first, so the adjustment sees only accepted texts: "0" is stored as "00",
        // and the rest as normalizarEnvioTCE returns them.
        r.ajustes.insert(QStringLiteral("ENVIOTCE"), [](const QString &v) { return mesDeEnvio(v).value_or(v); });
        // Rows are sorted by modality, then by number within it, then by year; the fields are
        // joined by ";".
        r.ordem = QStringLiteral("MODALIDADE;NUMPRO;ANOLIC");
        r.gravacao = Gravacao::ACadaLinha;
        r.detalhe = objeto();
        r.tituloDetalhe = QStringLiteral("Objeto");
        r.lembrete = {QStringLiteral("Em branco: enviada no mês da data do edital"),
                      QStringLiteral("01 a 12: enviada na remessa desse mês"),
                      QStringLiteral("00: enviada na Abertura de Exercício")};
        r.tituloLembrete = QStringLiteral("Enviar Mês");
        return r;
    }();
    return d;
}

const DescricaoGrade &gradeLicitacaoItemFicha()
{
    static const DescricaoGrade d = [] {
        DescricaoGrade r;
        r.classe = QStringLiteral("TFrmLicitacaoItemFicha");
        r.titulo = QStringLiteral("ITENS DE LICITAÇÕES (CORREÇÃO DE FICHA DE DESPESA).");
        // DISTINCT collapses item rows repeated by the joins. An item is kept when its process is
        // not a price registry or its trimmed execution type is 1 to 7. A NULL REGISTROPRECO makes
        // "<> 'S'" unknown, so those items depend on the second test alone.
        r.sql = QStringLiteral(
            "SELECT DISTINCT L.EMPRESA, L.PROCLIC, L.ANO, L.LICIT, L.NUMPRO, I.FICHA, I.ELEMENTO, I.DESDOBRO, I.NUMLIC, "
            "I.LOTELIC, I.ITEM, I.CADPRO, E.DISC1, L.DISCR "
            "FROM CADPROLIC I LEFT JOIN CADLIC L ON L.NUMLIC = I.NUMLIC "
            "LEFT JOIN DESDIS D ON D.FICHA = I.FICHA "
            "LEFT JOIN TABEMPRESA T ON T.EMPRESA = L.EMPRESA "
            "LEFT JOIN CADEST E ON E.CADPRO = I.CADPRO "
            "WHERE (L.REGISTROPRECO <> 'S' OR TRIM(L.EXECUCAO_OBRA) IN ('1','2','3','4','5','6','7'))");
        r.tabela = QStringLiteral("CADPROLIC");
        // NUMLIC;ITEM finds the CADPROLIC row to write, while PROCLIC;ITEM is how the row is named
        // to the user.
        r.chave = QStringLiteral("NUMLIC;ITEM");
        r.identificacao = QStringLiteral("PROCLIC;ITEM");
        r.colunas = {{"FICHA", "Ficha (F2)", true}, {"EMPRESA", "Empresa"}, {"PROCLIC", "Nº Proc. Licitatório"},
                     {"LICIT", "Modalidade"}, {"NUMPRO", "Num. Modali."}, {"ANO", "Ano"}, {"LOTELIC", "Lote"},
                     {"ITEM", "Item"}, {"CADPRO", "Produto"}, {"DISC1", "Descrição do Item"}};
        // In this query the year is ANO and the modality is LICIT.
        r.filtros = filtrosProcesso("ANO", "LICIT");
        r.verificacoes.insert(QStringLiteral("FICHA"), fichaExiste);
        // The only look-up serves FICHA, the column titled "(F2)".
        r.consultas = {consultaFichas()};
        r.gravacao = Gravacao::ACadaLinha;
        r.detalhe = objeto();
        r.tituloDetalhe = QStringLiteral("Objeto");
        return r;
    }();
    return d;
}

const DescricaoGrade &gradeParecerLicitacao()
{
    static const DescricaoGrade d = [] {
        DescricaoGrade r;
        r.classe = QStringLiteral("TFrmCorrigirParecerLicitacao");
        r.titulo = QStringLiteral("Acerto dos Dados do Parecer das Licitações");
        // Every opinion with the two-month period of its notice; the period, the year and the
        // process number filter them in memory.
        r.sql = QStringLiteral(
            "SELECT Z.parecerrespdoc, Z.PARECERRESPTPDOC, "
            "(SELECT FIRST 1 Y.PARECERRESP FROM PARECERLIC Y WHERE Y.parecerrespdoc = Z.parecerrespdoc) AS NOME, "
            "X.PROCLIC, X.numpro, X.ano, X.DATAE AS DTEDITAL, X.DTREAL, X.LICIT, Z.NUMLIC, Z.SESSAO, Z.CODPARECER, "
            "X.DISCR, CAST((EXTRACT(MONTH FROM X.DATAE) + 1) / 2 AS INTEGER) AS BIMESTRE "
            "FROM parecerlic Z INNER JOIN cadlic X ON X.numlic = Z.numlic ORDER BY 4, 1");
        r.tabela = QStringLiteral("PARECERLIC");
        // Each opinion is written back by process, session and sequential number, and is named to
        // the user by PROCLIC;CODPARECER.
        r.chave = QStringLiteral("NUMLIC;SESSAO;CODPARECER");
        r.identificacao = QStringLiteral("PROCLIC;CODPARECER");
        r.colunas = {{"CODPARECER", "Sequencial", true}, {"PARECERRESPDOC", "Documento", true, 14},
                     {"PARECERRESPTPDOC", "Tipo Doc.", true, 1}, {"NOME", "Nome"}, {"LICIT", "Licit."},
                     {"ANO", "Ano"}, {"PROCLIC", "Proc. Licit."}, {"DTEDITAL", "Data Edital"},
                     {"DTREAL", "Data Realização"}};
        // Each period's value is its first character, "1" to "6", matching the BIMESTRE the query
        // computes. Unlike the modality filter, this filter has no empty first choice.
        FiltroGrade bimestre{"BIMESTRE", "Bimestre:", "BIMESTRE", ModoFiltro::Igual};
        const QStringList periodos = {"1 - Janeiro - Fevereiro", "2 - Março - Abril", "3 - Maio - Junho",
                                      "4 - Julho -  Agosto", "5 - Setembro - Outubro ", "6 - Novembro - Dezembro"};
        for (const QString &p : periodos)
            bimestre.opcoes.append(OpcaoFiltro{p, p.left(1)});
        // Here the process number must match exactly, not by prefix as in filtrosProcesso.
        r.filtros = {bimestre, {"ANO", "Exercício:", "ANO", ModoFiltro::Igual, false, {}, {}, true},
                     {"PROCLIC", "Num.Licit.", "PROCLIC", ModoFiltro::Igual}};
        r.verificacoes.insert(QStringLiteral("PARECERRESPTPDOC"), tipoDocumentoParecer);
        r.ajustes.insert(QStringLiteral("PARECERRESPTPDOC"), [](const QString &v) { return v.trimmed().toUpper(); });
        // A row is flagged under this legend whenever parecerComProblema answers true for it.
        r.alerta = parecerComProblema;
        r.legendaAlerta = QStringLiteral("Itens com Problema");
        r.detalhe = objeto();
        r.tituloDetalhe = QStringLiteral("Objeto da Licitação:");
        return r;
    }();
    return d;
}

const ConsultaGrade &consultaLicitacoes()
{
    // Built once, like the grids; picking a process copies its NUMLIC.
    static const ConsultaGrade c = [] {
        ConsultaGrade r;
        r.campoDestino = QStringLiteral("NUMLIC");
        r.campoCodigo = QStringLiteral("NUMLIC");
        r.titulo = QStringLiteral("Licitações");
        r.ler = [](ConexaoFirebird &conexao, ClientDataSet &destino) {
            // The modality comes from nomeDaModalidade as MODALIDADE and the year is renamed
            // ANOLIC. These are the two columns filtrosProcesso is given below, so the full-name
            // modality values match.
            destino.abrir(conexao, QStringLiteral("SELECT A.PROCLIC, A.NUMLIC, A.NUMPRO, A.ANO AS ANOLIC, A.DISCR, ")
                                       + nomeDaModalidade() + QStringLiteral(" AS MODALIDADE, A.ENVIOTCE FROM CADLIC A"));
        };
        r.colunas = {{"PROCLIC", "Proc. Licit."}, {"NUMPRO", "Num. Mod."}, {"ANOLIC", "Ano Licit."},
                     {"MODALIDADE", "Modalidade"}, {"DISCR", "Descrição"}};
        r.filtros = filtrosProcesso("ANOLIC", "MODALIDADE");
        r.filtrarAoDigitar = false;
        return r;
    }();
    return c;
}
