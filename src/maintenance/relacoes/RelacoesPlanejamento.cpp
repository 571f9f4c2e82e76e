// The planning relations: the court's source of each application code, the court's unit of
// measure of each unit, the court's data of each action, and the monthly planning movements.
#include "maintenance/relacoes/Grades.h"

#include "data/dataset/ClientDataSet.h"

namespace {

// The court's source table with the names of its parts.
const QString fontesAssociadas = QStringLiteral(
    "SELECT A.CODIGO, A.FONTE, A.ORIGEM, A.APLICACAO, A.DESDOBRAMENTO, A.DETALHAMENTO, "
    "O.NOME_ORIGEM, P.NOME_APLICACAO, D.NOME_DESDOBRAMENTO, T.NOME_DETALHAMENTO, F.NOME_FONTE, "
    "F.PERM_DESDOBR "
    "FROM PR_ASSOCIAFONTES A "
    "LEFT JOIN PR_ORIGEM O ON O.ORIGEM = A.ORIGEM "
    "LEFT JOIN PR_APLICACAO P ON P.APLICACAO = A.APLICACAO "
    "LEFT JOIN PR_DESDOBRAMENTO D ON D.DESDOBRAMENTO = A.DESDOBRAMENTO "
    "LEFT JOIN PR_DETALHAMENTO T ON T.DETALHAMENTO = A.DETALHAMENTO "
    "LEFT JOIN PR_FONTEPADRAO F ON F.FONTE = A.FONTE ");

// The court source of an application code's VINCODIGO_TCE2 (no rows when it is empty or not a
// number).
ClientDataSet fonteDoTCE(ConexaoFirebird &conexao, const QString &codigo)
{
    // The code is trimmed before parsing. Text that is not a number is passed as a null parameter,
    // and since "= NULL" is never true in SQL, the query returns no rows.
    bool numero = false;
    const int n = codigo.trimmed().toInt(&numero);
    // fontesAssociadas ends with a space so that this WHERE, or an ORDER BY, can be appended
    // directly.
    return ClientDataSet::consultar(conexao, fontesAssociadas + QStringLiteral("WHERE A.CODIGO = ?"),
                                    {numero ? Valor(n) : Valor()});
}

// The panel text is empty when no source is found. Otherwise it has five "label: code - name"
// lines and a final line with the permission flag.
QString detalheDaFonte(ConexaoFirebird &conexao, const ClientDataSet &linha)
{
    const ClientDataSet fonte = fonteDoTCE(conexao, linha.campo(QStringLiteral("VINCODIGO_TCE2")).comoTexto());
    if (fonte.vazio())
        return {};
    // The names come from left joins, so a part with no matching name still shows its code,
    // followed by an empty name.
    auto parte = [&](const char *rotulo, const char *codigo, const char *nome) {
        return QStringLiteral("%1: %2 - %3").arg(QString::fromUtf8(rotulo), fonte.campo(QString::fromLatin1(codigo)).comoTexto(),
                                                fonte.campo(QString::fromLatin1(nome)).comoTexto());
    };
    return QStringList{parte("Fonte", "FONTE", "NOME_FONTE"), parte("Origem", "ORIGEM", "NOME_ORIGEM"),
                       parte("Aplicação", "APLICACAO", "NOME_APLICACAO"),
                       parte("Desdobramento", "DESDOBRAMENTO", "NOME_DESDOBRAMENTO"),
                       parte("Detalhamento", "DETALHAMENTO", "NOME_DETALHAMENTO"),
                       QStringLiteral("Permite Desdobrar: ") + fonte.campo(QStringLiteral("PERM_DESDOBR")).comoTexto()}
        .join(QLatin1Char('\n'));
}

// The entity's unfolding is refused when the court source of the row may not be unfolded.
std::optional<Recusa> desdobramentoPermitido(ConexaoFirebird &conexao, const ClientDataSet &linha, const QString &novo)
{
    // Clearing the unfolding is always accepted.
    if (novo.trimmed().isEmpty())
        return std::nullopt;
    const ClientDataSet fonte = fonteDoTCE(conexao, linha.campo(QStringLiteral("VINCODIGO_TCE2")).comoTexto());
    // Refusal happens only when the row's source is found and PERM_DESDOBR is exactly "N". A
    // missing source, or any other value including an empty one, lets the change through.
    if (fonte.vazio() || fonte.campo(QStringLiteral("PERM_DESDOBR")).comoTexto() != QLatin1String("N"))
        return std::nullopt;
    return Recusa{QStringLiteral("Aviso"), QStringLiteral("Fonte padrão do TCE não premite desdobramento!")};
}

// A month of dispatch: empty, or 1 to 12.
std::optional<Recusa> mesDeEnvio(ConexaoFirebird &, const ClientDataSet &, const QString &novo)
{
    bool numero = false;
    const int mes = novo.trimmed().toInt(&numero);
    // Example: " 7 " and an empty text are accepted, while "0", "13" and "ab" are refused.
    if (novo.trimmed().isEmpty() || (numero && mes >= 1 && mes <= 12))
        return std::nullopt;
    return Recusa{QStringLiteral("Aviso"), QStringLiteral("O Mês deve ser entre 1 e 12")};
}

// A fixed list of codes and descriptions, as a look-up reads it.
void listaFixa(ClientDataSet &destino, const QList<QPair<QString, QString>> &itens)
{
    // Both columns are text, so the codes are written back exactly as listed, such as "1" to "4".
    destino.criar({{QStringLiteral("CODIGO"), TipoCampo::Texto, 10}, {QStringLiteral("DESCRICAO"), TipoCampo::Texto, 200}});
    for (const auto &[codigo, descricao] : itens)
        destino.acrescentarLinha({codigo, descricao});
    destino.confirmarAlteracoes();
}

// These filters accept only digits, and each one stores its casas value as casasZero. The source
// look-up passes 3 for FONTE, 2 for the other four parts and 0 for CODIGO.
FiltroGrade codigoDaFonte(const char *nome, const char *legenda, const char *campo, int casas)
{
    FiltroGrade f{QString::fromLatin1(nome), QString::fromUtf8(legenda), QString::fromLatin1(campo), ModoFiltro::Igual};
    f.soDigitos = true;
    f.casasZero = casas;
    return f;
}

// This is the common base of the three movement grids, each showing a whole table under
// TFrmMovimentosPPA. Each caller then sets its title and the list of editable columns: only
// SEQ_ORDCRO for programs, and "*" for indicators and actions.
DescricaoGrade movimento(const char *tabela, QStringList editaveis)
{
    DescricaoGrade d;
    d.classe = QStringLiteral("TFrmMovimentosPPA");
    d.tabela = QString::fromLatin1(tabela);
    d.sql = QStringLiteral("SELECT * FROM ") + d.tabela;
    d.chave = QStringLiteral("*");  // these tables have no key: a row is found by all it holds
    d.editaveis = std::move(editaveis);
    return d;
}

}  // namespace

// The chosen row's CODIGO goes into VINCODIGO_TCE2 of the source grid. The rows are ordered by
// FONTE, and filtering waits instead of running on every keystroke.
const ConsultaGrade &consultaFontesAssociadas()
{
    static const ConsultaGrade c = [] {
        ConsultaGrade r;
        r.campoDestino = QStringLiteral("VINCODIGO_TCE2");
        r.campoCodigo = QStringLiteral("CODIGO");
        r.titulo = QStringLiteral("   TABELA ASSOCIATIVA DE FONTES PADRONIZADAS");
        r.ler = [](ConexaoFirebird &conexao, ClientDataSet &destino) {
            destino.abrir(conexao, fontesAssociadas + QStringLiteral("ORDER BY A.FONTE"));
        };
        r.colunas = {{"CODIGO", "Código"}, {"FONTE", "Fonte"}, {"ORIGEM", "Origem"}, {"APLICACAO", "Aplicação"},
                     {"DESDOBRAMENTO", "Desdobramento"}, {"DETALHAMENTO", "Detalhamento"},
                     {"NOME_ORIGEM", "Nome da Origem"}, {"NOME_APLICACAO", "Nome da Aplicação"},
                     {"NOME_DESDOBRAMENTO", "Nome do Desdobramento"}, {"NOME_DETALHAMENTO", "Nome do Detalhamento"},
                     {"NOME_FONTE", "Nome da Fonte"}, {"PERM_DESDOBR", "Permite Desdobro?"}};
        r.filtros = {{"NOME_FONTE", "Descrição", "NOME_FONTE", ModoFiltro::Contem, true},
                     codigoDaFonte("CODIGO", "Código", "CODIGO", 0),
                     codigoDaFonte("FONTE", "Fonte", "FONTE", 3),
                     codigoDaFonte("ORIGEM", "Origem", "ORIGEM", 2),
                     codigoDaFonte("APLICACAO", "Aplicação", "APLICACAO", 2),
                     codigoDaFonte("DESDOBRAMENTO", "Desdobramento", "DESDOBRAMENTO", 2),
                     codigoDaFonte("DETALHAMENTO", "Detalhamento", "DETALHAMENTO", 2)};
        r.filtrarAoDigitar = false;
        return r;
    }();
    return c;
}

const DescricaoGrade &gradeFontes()
{
    static const DescricaoGrade d = [] {
        DescricaoGrade r;
        r.classe = QStringLiteral("TFrmRelacionarFonte");
        r.titulo = QStringLiteral("RELAÇÃO DE VÍNCULOS DE APLICAÇÃO COM AS FONTES DO TCE");
        // CODIGO is shown as the group and code joined by a space, for example "01 100". The real
        // key, set below, is the pair of VINGRUPO and VINCODIGO.
        r.sql = QStringLiteral(
            "SELECT A.ENVIADO_TCE, A.VINCODIGO_TCE2, A.VINGRUPO || ' ' || A.VINCODIGO AS CODIGO, "
            "A.VINCODIGONOME AS DESCRICAO, A.TIPOREENVIO, A.VINCODIGO_TCE, A.VINGRUPO, A.VINCODIGO "
            "FROM VINCODIGO A ORDER BY A.VINGRUPO, A.VINCODIGO");
        r.tabela = QStringLiteral("VINCODIGO");
        r.chave = QStringLiteral("VINGRUPO;VINCODIGO");
        r.identificacao = QStringLiteral("CODIGO");
        r.colunas = {{"ENVIADO_TCE", "Enviado?", true, 1, TipoColuna::Marca},
                     {"VINCODIGO_TCE2", "Código TCE", true, 10},
                     {"CODIGO", "Vínculo VORN"},
                     {"DESCRICAO", " Descrição"},
                     {"TIPOREENVIO", "Ano Vínculo VORN", true, 4},
                     {"VINCODIGO_TCE", "Desdobro da Fonte", true, 10}};
        // Group filters by prefix and code by suffix, so the two narrow the concatenated vínculo
        // from both ends.
        r.filtros = {{"VINGRUPO", "Grupo", "VINGRUPO", ModoFiltro::ComecaCom},
                     {"VINCODIGO", "Código", "VINCODIGO", ModoFiltro::TerminaCom},
                     {"DESCRICAO", "Descrição", "DESCRICAO", ModoFiltro::Contem, true}};
        // A new unfolding is checked against the source currently held in VINCODIGO_TCE2 of the
        // same row.
        r.verificacoes.insert(QStringLiteral("VINCODIGO_TCE"), desdobramentoPermitido);
        r.consultas = {consultaFontesAssociadas()};
        r.marcarTodos = true;
        r.ajuda = {QStringLiteral("Relacionamento de Fonte Padrão TCE com Código de Aplicação"),
                   QStringList{QStringLiteral("Esse formulário tem a finalidade de relacionar os Vínculos do VORN com "
                                              "as Fontes de Recursos do TCE."),
                               QString(), QStringLiteral("< Regra: 5042 >"),
                               QStringLiteral("O campo Ano Vínculo VORN tem a finalidade de registrar o ano da inclusão "
                                              "do Código de Aplicação no VORN."),
                               QStringLiteral("Este campo será utilizado somente na remessa de \"Abertura do Exercício\" "
                                              "exclusiva para 2013."),
                               QStringLiteral("O campo é necessário pois não se pode verificar o ano do vínculo pelo "
                                              "campo de data de inserção."),
                               QStringLiteral("O motivo é que falta do cadastro de vínculo que está somente no SIM AM "
                                              "2012 para a base do exercício de 2013.")}
                       .join(QLatin1Char('\n')),
                   QStringLiteral("IMPORTANTE: Os desdobros de fontes da entidade estão sendo informados no campo "
                                  "Vínculo Código do VORN.")};
        r.detalhe = detalheDaFonte;
        r.tituloDetalhe = QStringLiteral("Dados Detalhados");
        return r;
    }();
    return d;
}

const DescricaoGrade &gradeUnidadesMedida()
{
    static const DescricaoGrade d = [] {
        DescricaoGrade r;
        r.classe = QStringLiteral("TFrmRelacMedida");
        r.titulo = QStringLiteral("  RELACIONAMENTO DE UNIDADE DE MEDIDA DO TCE");
        r.sql = QStringLiteral("SELECT * FROM CADUNIMEDIDA");
        r.tabela = QStringLiteral("CADUNIMEDIDA");
        r.chave = QStringLiteral("SIGLA");
        // Only the court code, up to five characters, can be edited. The reminder below lists the
        // court's unit codes for the user to type from.
        r.colunas = {{"TCEMT_COD", "Cód. TCE", true, 5}, {"SIGLA", "Sigla"}, {"DESCRICAO", "Descrição"}};
        r.tituloLembrete = QStringLiteral("Tipos de Unidade Medidas");
        r.lembrete = {"1 - Pessoas ", "2 - Metros Quadrados ", "3 - Metros Lineares ", "4 - Metros Cúbicos ",
                      "5 - Hectares ", "6 - Alqueires Paulista ", "7 - Unidade ", "8 - Valores Financeiros ",
                      "9 - Percentual ", "10 - Litros ", "11 - Quilômetros ", "12 - Toneladas ", "13 - Horas ",
                      "999 - Outras Unidades e Medidas"};
        return r;
    }();
    return d;
}

const DescricaoGrade &gradeAcoes()
{
    static const DescricaoGrade d = [] {
        DescricaoGrade r;
        r.classe = QStringLiteral("TFrmAcao");
        r.titulo = QStringLiteral("  ALTERAÇÃO DE AÇÕES");
        // Left joins keep actions that have no program or no TABACAO name, leaving those columns
        // empty.
        r.sql = QStringLiteral(
            "SELECT A.ENVIOTCE, A.TIPOMOVTCE, A.CODLEI_DIVERSAS, A.CODACAO, P.PROGRAMA, A.FUNCAO, A.SUBFUNCAO, "
            "A.NATUREZA, T.NOME, P.CODLEI "
            "FROM PPA_ACOES A LEFT JOIN PPA_PROGRAMA P ON P.CODPROG = A.CODPROG "
            "LEFT JOIN TABACAO T ON T.PROJATIV = A.PROJATIV ORDER BY A.CODACAO");
        r.tabela = QStringLiteral("PPA_ACOES");
        r.chave = QStringLiteral("CODACAO");
        r.colunas = {{"ENVIOTCE", "Envio Mês", true, 2},
                     {"TIPOMOVTCE", "Tipo Mov. (F2)", true, 1},
                     {"CODLEI_DIVERSAS", "Cód. Lei Diversa (F2)", true},
                     {"CODACAO", "Código Ação"}, {"PROGRAMA", "Programa"}, {"FUNCAO", "Função"},
                     {"SUBFUNCAO", "SubFunção"}, {"NATUREZA", "Natureza"}, {"NOME", "Nome da Ação"}};
        r.filtros = {{"NOME", "Nome", "NOME", ModoFiltro::Contem, true},
                     {"PROGRAMA", "Programa", "PROGRAMA", ModoFiltro::ComecaCom},
                     {"FUNCAO", "Função", "FUNCAO", ModoFiltro::ComecaCom},
                     {"SUBFUNCAO", "SubFunção", "SUBFUNCAO", ModoFiltro::ComecaCom}};
        // The month of dispatch must be empty or between 1 and 12.
        r.verificacoes.insert(QStringLiteral("ENVIOTCE"), mesDeEnvio);
        ConsultaGrade tipos;
        tipos.campoDestino = QStringLiteral("TIPOMOVTCE");
        tipos.campoCodigo = QStringLiteral("CODIGO");
        tipos.titulo = QStringLiteral("Tipo de Movimento");
        tipos.dica = QStringLiteral("Duplo Clique --> Transfere Código");
        // The movement types are a fixed list built in memory, so this look-up runs no query.
        tipos.ler = [](ConexaoFirebird &, ClientDataSet &destino) {
            listaFixa(destino, {{"1", "Inclusão do Primeiro Registro na Tabela por força de Lei/Ato"},
                                {"2", "Alteração por força de nova Lei/Ato"},
                                {"3", "Alteração por Incorreção de Dados"},
                                {"4", "Cancelamento por força de nova Lei/Ato"}});
        };
        tipos.colunas = {{"CODIGO", "Código"}, {"DESCRICAO", "Descrição"}};
        ConsultaGrade leis;
        leis.campoDestino = QStringLiteral("CODLEI_DIVERSAS");
        leis.campoCodigo = QStringLiteral("CODLEI");
        leis.titulo = QStringLiteral(" LEIS DIVERSAS - PMS ou ECA/FMDCA");
        leis.dica = QStringLiteral("Duplo Clique --> Transfere Código");
        leis.ler = [](ConexaoFirebird &conexao, ClientDataSet &destino) {
            // The look-up offers only laws whose MODULO is '4' or '5', and it fills
            // CODLEI_DIVERSAS from the chosen CODLEI.
            destino.abrir(conexao, QStringLiteral("SELECT CODLEI, LEI, DTLEI, MODULO, DESCR_ANEXO FROM CAD_LEISDIVERSAS "
                                                  "WHERE MODULO IN ('4', '5') ORDER BY CODLEI"));
        };
        leis.colunas = {{"CODLEI", "Cód. Lei"}, {"LEI", "Nº Lei"}, {"DTLEI", "Data da Lei"},
                        {"MODULO", "Escopo"}, {"DESCR_ANEXO", "Descrição"}};
        r.consultas = {tipos, leis};
        r.gravacao = Gravacao::ACadaLinha;
        return r;
    }();
    return d;
}

const DescricaoGrade &gradeMovimentoPrograma()
{
    // Of a program movement only the month in which it is sent may change.
    static const DescricaoGrade d = [] {
        DescricaoGrade r = movimento("PR_MOVIMENTOPROGRAMA", {QStringLiteral("SEQ_ORDCRO")});
        r.titulo = QStringLiteral("Movimento Programa");
        return r;
    }();
    return d;
}

const DescricaoGrade &gradeMovimentoIndicador()
{
    static const DescricaoGrade d = [] {
        // Unlike the program movement, every column of an indicator movement is passed as editable
        // through "*".
        DescricaoGrade r = movimento("PR_MOVIMENTOINDICADOR", {QStringLiteral("*")});
        r.titulo = QStringLiteral("Movimento Indicador");
        return r;
    }();
    return d;
}

const DescricaoGrade &gradeMovimentoAcao()
{
    static const DescricaoGrade d = [] {
        // Action movements take the same "*" editable list as indicator movements.
        DescricaoGrade r = movimento("PR_MOVIMENTOACAO", {QStringLiteral("*")});
        r.titulo = QStringLiteral("Movimento Ação");
        return r;
    }();
    return d;
}
