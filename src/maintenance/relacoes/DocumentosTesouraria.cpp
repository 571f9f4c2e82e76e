// The treasury documents: the court's financial document type and the document number of the
// cheques of payment orders, the transfers between bank accounts and the revenue entries. The
// four grids share the type column, its check and its look-up, and the month filter.
#include "maintenance/relacoes/Grades.h"

#include "data/dataset/ClientDataSet.h"
#include "data/modulo/TDM.h"

namespace {

// The two-digit month of DTLAN, which the month filter compares.
const QString mesDoLancamento = QStringLiteral("RIGHT('00' || EXTRACT(MONTH FROM A.DTLAN), 2) AS MES");

// The type is trimmed but compared with its case kept.
bool tipoDoTCE(const QString &tipo) { return TIPODOCFINAN_TCE.contains(tipo.trimmed()); }

std::optional<Recusa> tipoDocumentoFinanceiro(ConexaoFirebird &, const ClientDataSet &, const QString &novo)
{
    // An empty type is accepted, so the column can be cleared.
    if (novo.trimmed().isEmpty() || tipoDoTCE(novo))
        return std::nullopt;
    return Recusa{QStringLiteral("Aviso"),
                  QStringLiteral("O tipo de documento financeiro não existe na tabela de tipos do VORN")};
}

// Builds a fresh look-up on each call; choosing a row copies its CODIGO into TIPODOCFINAN.
ConsultaGrade consultaTipos()
{
    ConsultaGrade c;
    c.campoDestino = QStringLiteral("TIPODOCFINAN");
    c.campoCodigo = QStringLiteral("CODIGO");
    c.titulo = QStringLiteral("Tipos de Documento Financeiro");
    c.dica = QStringLiteral("Duplo Clique --> Transfere Código");
    c.ler = [](ConexaoFirebird &conexao, ClientDataSet &destino) {
        destino.abrir(conexao, QStringLiteral("SELECT * FROM TIPO_DOC_FINANCEIRO"));
    };
    c.colunas = {{"CODIGO", "Número"}, {"DESCR", "Descrição"}, {"REGPADRAO", "Opção Padrão"}};
    return c;
}

// What the four grids have in common; each adds its query, key and columns.
DescricaoGrade documento(const char *classe, const char *titulo, const char *tabela)
{
    DescricaoGrade d;
    d.classe = QString::fromLatin1(classe);
    d.titulo = QString::fromUtf8(titulo);
    d.tabela = QString::fromLatin1(tabela);
    // The month filter compares MES, so each grid's query must select mesDoLancamento; without
    // that alias the filter has no column to compare.
    d.filtros = {filtroMesReferencia()};
    d.verificacoes.insert(QStringLiteral("TIPODOCFINAN"), tipoDocumentoFinanceiro);
    d.consultas = {consultaTipos()};
    // Uses the same list as the check but without its exception for empty text, so a row with no
    // type is judged by the list alone.
    d.alerta = [](const ClientDataSet &linha) { return !tipoDoTCE(linha.campo(QStringLiteral("TIPODOCFINAN")).comoTexto()); };
    d.legendaAlerta = QStringLiteral("Tipo Inexistente na Tabela do TCE");
    d.gravacao = Gravacao::ACadaLinha;
    return d;
}

std::function<QString(ConexaoFirebird &, const ClientDataSet &)> memo(const char *campo)
{
    // The name is converted once and captured by value, so the returned function does not keep the
    // char pointer.
    const QString nome = QString::fromLatin1(campo);
    return [nome](ConexaoFirebird &, const ClientDataSet &linha) { return linha.campo(nome).comoTexto(); };
}

}  // namespace

FiltroGrade filtroMesReferencia()
{
    FiltroGrade f{"MES", "Mês de Referência", "MES", ModoFiltro::Igual};
    f.opcoes = {{"TODOS", ""}};
    const QStringList meses = {"01 - Janeiro ", "02 - Fevereiro", "03 - Março ", "04 - Abril", "05 - Maio ",
                               "06 - Junho", "07 - Julho ", "08 -  Agosto", "09 - Setembro ", "10 - Outubro ",
                               "11 - Novembro ", "12 - Dezembro"};
    for (const QString &mes : meses)
        f.opcoes.append({mes, mes.left(2)});
    return f;
}

const DescricaoGrade &gradeChequesOrdemPagamento()
{
    static const DescricaoGrade d = [] {
        DescricaoGrade r = documento("TFrmChequeOP", "CHEQUE DE ORDEM DE PAGAMENTO", "CHEQORD");
        // A NULL CHEQN is kept on purpose: "<> 'DESCON'" alone is unknown for NULL and would drop
        // the row.
        r.sql = QStringLiteral("SELECT A.*, ") + mesDoLancamento
                + QStringLiteral(" FROM CHEQORD A WHERE A.CHEQN IS NULL OR A.CHEQN <> 'DESCON'");
        // These three columns find the CHEQORD row to write, and ORDPG;CONTA names it to the user,
        // as in "OP 12, Conta Corrente 3".
        r.chave = QStringLiteral("ORDPG;CHEQORD;CONTA");
        r.identificacao = QStringLiteral("ORDPG;CONTA");
        // Only TIPODOCFINAN and CHEQN are flagged true; the other columns are shown for reference.
        r.colunas = {{"TIPODOCFINAN", "Tipo Doc. (F2)", true}, {"CHEQN", "Nº Doc.", true, 6},
                     {"ORDPG", "OP"}, {"CONTA", "Conta Corrente"}, {"DTLAN", "Data"},
                     {"VALOR", "Valor", false, 0, TipoColuna::Dinheiro}};
        return r;
    }();
    return d;
}

const DescricaoGrade &gradeTransferencias()
{
    static const DescricaoGrade d = [] {
        DescricaoGrade r = documento("TFrmTransferencia", "TRANSFERÊNCIA ENTRE CONTAS", "TRANSFERENCIA");
        // Every transfer is read, and the detail pane shows its NOME.
        r.sql = QStringLiteral("SELECT A.*, ") + mesDoLancamento + QStringLiteral(" FROM TRANSFERENCIA A");
        r.chave = QStringLiteral("NTRANSF");
        r.colunas = {{"TIPODOCFINAN", "Tipo Doc. (F2)", true}, {"CHEQN", "Nº Doc.", true, 6},
                     {"NTRANSF", "Cód. Transf."}, {"CONTADESTINO", "CTA Destino"}, {"CONTAORIGEM", "CTA Origem"},
                     {"DTLAN", "Data"}, {"TIPO", "Tipo"}, {"VALOR", "Valor", false, 0, TipoColuna::Dinheiro}};
        r.detalhe = memo("NOME");
        r.tituloDetalhe = QStringLiteral("Nome");
        return r;
    }();
    return d;
}

// Revenue entries are found by every column read, so that an entry changed meanwhile by
// someone else is not overwritten.
const DescricaoGrade &gradeReceitasDesconto()
{
    static const DescricaoGrade d = [] {
        // Both revenue grids edit RECEIT under the same class. This one takes entries tied to a
        // commitment (PKEMP set), the manual grid takes those with neither PKEMP nor
        // TRANSFENTIDADE, and both skip zero amounts.
        DescricaoGrade r = documento("TFrmReceitas", "DESCONTO DE ORDEM DE PAGAMENTO", "RECEIT");
        // NEMPG is looked up in DESPES by PKEMP for display, and the other columns are listed one
        // by one rather than with A.*.
        r.sql = QStringLiteral("SELECT ") + mesDoLancamento
                + QStringLiteral(", A.DTREC, A.FICHA, A.NLANC, A.DTLAN, A.CHEQUE, A.CONTA, "
                                 "(SELECT D.NEMPG FROM DESPES D WHERE D.PKEMP = A.PKEMP) AS NEMPG, "
                                 "A.TIPODOCFINAN, A.VAREC, A.HISTO "
                                 "FROM RECEIT A WHERE A.PKEMP IS NOT NULL AND A.VAREC <> 0");
        r.chave = QStringLiteral("*");
        r.identificacao = QStringLiteral("NLANC");
        r.colunas = {{"TIPODOCFINAN", "Tipo Doc. (F2)", true}, {"NLANC", "Nº Lançto"}, {"FICHA", "Ficha"},
                     {"NEMPG", "Empenho"}, {"DTREC", "Data Rec."}, {"DTLAN", "Data Lançto"}, {"CONTA", "Conta C."},
                     {"VAREC", "Valor Receita", false, 0, TipoColuna::Dinheiro}};
        r.detalhe = memo("HISTO");
        r.tituloDetalhe = QStringLiteral("Histórico");
        return r;
    }();
    return d;
}

const DescricaoGrade &gradeReceitasManuais()
{
    static const DescricaoGrade d = [] {
        DescricaoGrade r = documento("TFrmReceitas", "LANÇAMENTOS MANUAIS", "RECEIT");
        r.sql = QStringLiteral("SELECT A.*, ") + mesDoLancamento
                + QStringLiteral(" FROM RECEIT A WHERE A.PKEMP IS NULL AND A.TRANSFENTIDADE IS NULL AND A.VAREC <> 0");
        r.chave = QStringLiteral("*");
        r.identificacao = QStringLiteral("NLANC");
        r.colunas = {{"TIPODOCFINAN", "Tipo Doc. (F2)", true}, {"CHEQUE", "Nº Documento", true, 6},
                     {"NLANC", "Nº Lançto"}, {"FICHA", "Ficha"}, {"DTREC", "Data Rec."}, {"DTLAN", "Data Lançto"},
                     {"CONTA", "Conta C."}, {"VAREC", "Valor Receita", false, 0, TipoColuna::Dinheiro}};
        r.detalhe = memo("HISTO");
        r.tituloDetalhe = QStringLiteral("Histórico");
        return r;
    }();
    return d;
}
