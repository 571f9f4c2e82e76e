// The sent-data control: one grid per registry table whose rows the generators send once and
// then mark (ENVIADO_TCE = 'S'). The user clears a mark to send a row again, or sets it to keep
// a row from being sent; the marks changed stay in the grid until "&Confirmar" saves them all
// in one transaction.
#include "maintenance/relacoes/Grades.h"

namespace {

// The sent mark is a Marca column, so alternarMarca flips it between 'S' and 'N' and marcarTodas
// can set it on every visible row.
ColunaGrade colunaEnviado() { return {"ENVIADO_TCE", "Enviado?", true, 0, TipoColuna::Marca}; }

// What the six grids have in common; each adds its query, key, columns and filters.
DescricaoGrade envio(const char *titulo, const char *tabela, const char *chave)
{
    DescricaoGrade d;
    // All six grids share one class name, so the class does not tell which table is edited.
    d.classe = QStringLiteral("TFrmEnvio");
    d.titulo = QString::fromUtf8(titulo);
    d.tabela = QString::fromLatin1(tabela);
    // The key may list several columns joined by ";", as the four of the supplier accounts do.
    d.chave = QString::fromLatin1(chave);
    d.marcarTodos = true;
    // AoSalvar keeps the changed marks pending until the user presses "&Confirmar"; the "&" marks
    // the button's mnemonic letter in Qt.
    d.gravacao = Gravacao::AoSalvar;
    d.textoGravar = QStringLiteral("&Confirmar");
    return d;
}

}  // namespace

const DescricaoGrade &gradeEnvioPlanoContabil()
{
    static const DescricaoGrade d = [] {
        DescricaoGrade r = envio("Plano Contábil", "CONPLA_TCE", "BALCO");
        // Every query here must select ENVIADO_TCE, since colunaEnviado names it.
        r.sql = QStringLiteral("SELECT A.BALCO, A.TITCO, A.D_C, A.TIPO, A.ESCRITURACAO, A.IDENTIFICADOR_SUP_FINAN, "
                               "A.ENVIADO_TCE FROM CONPLA_TCE A");
        r.colunas = {colunaEnviado(), {"BALCO", "Balco"}, {"TITCO", "Descrição"}, {"D_C", "Origem"},
                     {"TIPO", "Tipo"}, {"ESCRITURACAO", "Escrituração"}, {"IDENTIFICADOR_SUP_FINAN", "ISF"}};
        // The code matches by prefix, and the description matches anywhere in the text.
        r.filtros = {{"BALCO", "Código PCASP", "BALCO", ModoFiltro::ComecaCom},
                     {"TITCO", "Descrição", "TITCO", ModoFiltro::Contem}};
        return r;
    }();
    return d;
}

const DescricaoGrade &gradeEnvioPlanoReceitas()
{
    static const DescricaoGrade d = [] {
        DescricaoGrade r = envio("Plano de Receitas", "RECTAB", "CODRE");
        // Only revenues with VALIDO = 'S' are listed. Lowercase names such as codre come back as
        // CODRE, because Firebird folds unquoted identifiers to upper case, which is the spelling
        // the columns and filters use.
        r.sql = QStringLiteral(
            "SELECT A.ENVIADO_TCE, A.codre, A.CODRE_ORIGEM, A.nomre, A.tipo FROM RECTAB A WHERE A.VALIDO = 'S'");
        r.colunas = {colunaEnviado(), {"CODRE", "Receita"}, {"NOMRE", "Descrição"},
                     {"CODRE_ORIGEM", "Receita Origem"}, {"TIPO", "Tipo"}};
        r.filtros = {{"CODRE", "Receita", "CODRE", ModoFiltro::ComecaCom},
                     {"NOMRE", "Descrição", "NOMRE", ModoFiltro::Contem}};
        return r;
    }();
    return d;
}

const DescricaoGrade &gradeEnvioProjetoAtividade()
{
    static const DescricaoGrade d = [] {
        DescricaoGrade r = envio("Projeto Atividade", "TABPROJATIV", "PROJATIV");
        // The same folding turns enviado_tce into the ENVIADO_TCE column the mark refers to.
        r.sql = QStringLiteral("SELECT A.enviado_tce, A.projativ, A.nome FROM tabprojativ A");
        r.colunas = {colunaEnviado(), {"PROJATIV", "Projeto Atividade"}, {"NOME", "Descrição"}};
        r.filtros = {{"PROJATIV", "ProjAtiv", "PROJATIV", ModoFiltro::ComecaCom},
                     {"NOME", "Descrição", "NOME", ModoFiltro::Contem}};
        return r;
    }();
    return d;
}

const DescricaoGrade &gradeEnvioPlanoDespesa()
{
    static const DescricaoGrade d = [] {
        DescricaoGrade r = envio("Plano de Despesa", "TABCATEC_SUB", "CATECSUB");
        // Reads every column of the valid categories, of which the grid shows four.
        r.sql = QStringLiteral("SELECT A.* FROM tabcatec_sub A WHERE A.VALIDO = 'S'");
        r.colunas = {colunaEnviado(), {"CATECSUB", "Categoria Econômica"}, {"TIPO_CAT", "Tipo"},
                     {"NOME", "Descrição"}};
        FiltroGrade categoria{"CATECSUB", "Categoria", "CATECSUB", ModoFiltro::ComecaCom};
        // textoDaMascara turns the mask's unfilled positions into "_", which matches any one
        // character there, so a partly typed category still narrows the rows.
        categoria.mascara = QStringLiteral("9.9.99.99.99");
        r.filtros = {categoria, {"NOME", "Descrição", "NOME", ModoFiltro::Contem}};
        return r;
    }();
    return d;
}

const DescricaoGrade &gradeEnvioContaFornecedores()
{
    static const DescricaoGrade d = [] {
        // The four columns together find the DESFOR_BANCO row to write.
        DescricaoGrade r = envio("Conta Corrente (Fornecedores)", "DESFOR_BANCO", "BANCO;AGENCIA;CONTA;CODIF");
        // TIPODOC is 'CNPJ' for CODTIP 1, 'CPF' for 2 and NULL otherwise. IBGE is the five
        // characters of CODCIDADE starting at the third, and rows come sorted by supplier name.
        r.sql = QStringLiteral(
            "SELECT A.ENVIADO_TCE, A.BANCO, A.AGENCIA, A.CONTA, A.SEQ_ORDCRO AS SEQ, A.CODIF, "
            "TRIM(CASE B.CODTIP WHEN 1 THEN 'CNPJ' WHEN 2 THEN 'CPF' END) AS TIPODOC, B.INSMF AS CNPJCREDOR, B.NOME, B.UF, "
            "SUBSTRING(B.CODCIDADE FROM 3 FOR 5) AS IBGE "
            "FROM DESFOR_BANCO A INNER JOIN DESFOR B ON B.CODIF = A.CODIF ORDER BY B.NOME");
        r.colunas = {colunaEnviado(), {"BANCO", "Banco"}, {"AGENCIA", "Agência"}, {"CONTA", "Conta"},
                     {"SEQ", "Seq. TCE"}, {"CODIF", "Cód. Fornec."}, {"TIPODOC", "Tipo Doc."},
                     {"CNPJCREDOR", "CPF/CNPJ"}, {"NOME", "Nome Fornecedor"}, {"UF", "UF"}, {"IBGE", "IBGE"}};
        // The supplier code must match exactly, while the name matches anywhere.
        r.filtros = {{"CODIF", "Cód. Fornec.", "CODIF", ModoFiltro::Igual},
                     {"NOME", "Nome Fornecedor", "NOME", ModoFiltro::Contem}};
        return r;
    }();
    return d;
}

// The entities' bank accounts still open in the fiscal year; cash accounts (3111, 3114) are
// not sent.
const DescricaoGrade &gradeEnvioContaCorrente()
{
    static const DescricaoGrade d = [] {
        DescricaoGrade r = envio("Conta Corrente", "DESCON", "CONTA");
        // An account stays when it has no closing date or closed on or after January 1 of the year
        // in the first CADCLI row's MEXER; a MEXER of Y gives 'Y-01-01'.
        r.sql = QStringLiteral(
            "SELECT A.ENVIADO_TCE, A.EMPRESA, A.BANCO, A.AGENCIA, A.CONTA, A.CONTAC, A.RECUR, A.DTLAN, A.TIPO, "
            "A.VINGRUPO, A.VINCODIGO, A.BALCO_TCE, A.BALCO FROM DESCON A "
            "WHERE A.BALCO NOT LIKE '3111%' AND A.BALCO NOT LIKE '3114%' AND (A.DATA_ENCERRA IS NULL OR "
            "A.DATA_ENCERRA >= CAST((SELECT FIRST 1 C.MEXER FROM CADCLI C) || '-01-01' AS DATE))");
        r.colunas = {colunaEnviado(), {"EMPRESA", "Empresa"}, {"BANCO", "Banco"}, {"AGENCIA", "Agência"},
                     {"CONTA", "Conta Red."}, {"CONTAC", "Conta Compl."}, {"RECUR", "Descrição"},
                     {"DTLAN", "Data Abertura"}, {"TIPO", "Tipo"}, {"VINGRUPO", "Vínculo Gr."},
                     {"VINCODIGO", "Vínculo Cód."}};
        // The reduced account must match exactly, while the complementary account matches anywhere
        // in its text.
        r.filtros = {{"CONTA", "Conta Red.", "CONTA", ModoFiltro::Igual},
                     {"CONTAC", "Conta Compl.", "CONTAC", ModoFiltro::Contem}};
        return r;
    }();
    return d;
}
