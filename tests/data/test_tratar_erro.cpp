// Error texts of the accounting database against the boxes the user sees, in order.
#include "core/Erro.h"
#include "data/erros/TrataErros.h"
#include "support/InteracaoGravada.h"

#include <gtest/gtest.h>

namespace {

// Prefixes the translator puts before the part of the error it shows; each case appends that part.
const QString msg1 = QStringLiteral(
    "Ocorreram Problemas e o sistema será finalizado!\r\rTente novamente! Se persistir o problema entre em contato com "
    "seu representante ou suporte técnico, informando o problema abaixo.\r\rDescrição do problema: \r");
const QString msg2 = QStringLiteral(
    "Atenção!!! \r\rErro de checagem! Com essa alteração o valor poderá ficar negativo devido já existir uma "
    "anulação! \rA Operação será cancelada.\r\r Checagem:");
const QString msg3 = QStringLiteral(
    "Atenção!!! \r\rExistem Registros que dependem do Registro que você está tentando alterar ou excluir...\rA "
    "Operação será cancelada.\r\r Erro de chave estrangeira:");
const QString msg4 = QStringLiteral(
    "Atenção!!! \r\rViolação de Chave Primária! Registro já Existe...\r\rA Operação será cancelada.\r");
const QString msg5 = QStringLiteral("Atenção!!! \r\rCampo de Preencimento Obrigatório!!!\r\rFavor Informar um Valor");
const QString msg6 = QStringLiteral(
    "Atenção!!! \r\rCampo não encontrado na Tabela do Banco de Dados...\rEfetuar Atualização do TABDEF...\r\rPode ser "
    "Necessário Atualizar o Banco do Exercicio Anterior\r\rErro Campo Não Encontrado:");
// Fallback prefix, followed by the whole error text.
const QString msg8 = QStringLiteral("Ocorreram Problemas...\r");
// After the user's name the box adds "Mensagem do usuário:" with the reason, then "Erro:" with the
// full text.
const QString bloqueado = QStringLiteral(
    "Atenção!!! \r\rOperação não permitida, banco de dados bloqueado para manutenção!\r\rA Operação será "
    "cancelada.\r\rUsuário responsável pelo bloqueio: ");

// Expected record of a message box titled "Erro" with the error icon.
MensagemGravada erro(const QString &texto)
{
    return {MensagemGravada::Mensagem, QStringLiteral("Erro"), texto, Icone::Erro};
}

// Same with "Atenção" and the warning icon; only the deadlock case expects it.
MensagemGravada atencao(const QString &texto)
{
    return {MensagemGravada::Mensagem, QStringLiteral("Atenção"), texto, Icone::Aviso};
}

// What the installed lock reader reports; Inacessivel makes it throw instead of answering.
enum class Bloqueio { Livre, Bloqueada, Inacessivel };

// Installs a lock reader for the test's lifetime.
struct LeitorDeTeste {
    explicit LeitorDeTeste(Bloqueio estado)
    {
        // The lambda captures the state by value; definirLeitorBloqueioBanco returns the reader it
        // replaces, kept for the destructor.
        anterior = definirLeitorBloqueioBanco([estado]() -> BloqueioBanco {
            if (estado == Bloqueio::Inacessivel)
                throw Erro(QStringLiteral("unavailable database"));
            if (estado == Bloqueio::Livre)
                return {QStringLiteral("N"), {}, {}};
            return {QStringLiteral("S"), QStringLiteral("MARIA"), QStringLiteral("Fechamento do balanço")};
        });
    }
    // Puts the previous reader back so later cases and tests do not see this one.
    ~LeitorDeTeste() { definirLeitorBloqueioBanco(anterior); }
    LeitorBloqueioBanco anterior;
};

struct Caso {
    const char *nome;
    QString texto;
    Bloqueio bloqueio;
    // Boxes expected in the order they are shown.
    QList<MensagemGravada> esperadas;
    bool encerra;
};

// The name shown runs from "FK_" through the first following quote, giving "\nFK_ORDPAG_1\"".
const QString fk = QStringLiteral(
    "violation of FOREIGN KEY constraint \"FK_ORDPAG_1\" on table \"ORDPAG\"\nForeign key references are present "
    "for the record");
// Deadlock plus a foreign key: first the full text after msg1, then the foreign-key box, and a
// shutdown request.
const QString deadlockEFk = QStringLiteral(
    "deadlock\nupdate conflicts with concurrent update\nviolation of FOREIGN KEY constraint \"FK_SUBORD_2\" on table "
    "\"SUBORD\"");
// Shown whole, in capitals, after msg4.
const QString duplicado = QStringLiteral(
    "attempt to store duplicate value (visible to active transactions) in unique index \"UNQ_PESSOA_DOC\"");
const QString pk = QStringLiteral("violation of PRIMARY or UNIQUE KEY constraint \"PK_TABEMPRESA\" on table \"TABEMPRESA\"");
const QString semValor = QStringLiteral("Field 'NOME' must have a value");
// The mixed case checks that the column rule matches regardless of case; the box repeats the text
// in capitals.
const QString coluna = QStringLiteral("Dynamic SQL Error\nSQL error code = -206\ncOlUmN UnKnOwN\nA.CODAUDESP_X");
// No quote follows the name, so the part shown runs to the end of the text, across the line break.
const QString anulado = QStringLiteral("exception 17\nVALOR_MENOR_ANULADO\nValor menor que o anulado");
// Same text under three lock states: Bloqueada names the user and reason, Livre shows the text
// alone, Inacessivel falls back to msg8.
const QString bloqueioProduto = QStringLiteral("exception 3\nOperação não permitida, banco de dados bloqueado!");
const QString catastrofica = QStringLiteral("Falha catastrófica");
const QString outro = QStringLiteral("connection lost to database");

// One test per entry; in the foreign key followed by the catastrophic failure text with a throwing
// reader, the foreign-key box comes first, then msg8 with the whole text.
const Caso casos[] = {
    {"ChaveEstrangeiraMostraONomeComAspa", fk, Bloqueio::Livre,
     {erro(msg3 + QStringLiteral("\nFK_ORDPAG_1\""))}, false},
    {"DeadlockEChaveEstrangeiraMostramDuasEEncerram", deadlockEFk, Bloqueio::Livre,
     {atencao(msg1 + deadlockEFk), erro(msg3 + QStringLiteral("\nFK_SUBORD_2\""))}, true},
    {"IndiceUnicoMostraOTextoEmMaiusculas", duplicado, Bloqueio::Livre,
     {erro(msg4 + QStringLiteral("ATTEMPT TO STORE DUPLICATE VALUE (VISIBLE TO ACTIVE TRANSACTIONS) IN UNIQUE INDEX "
                                 "\"UNQ_PESSOA_DOC\""))},
     false},
    {"ChavePrimaria", pk, Bloqueio::Livre, {erro(msg4 + maiusculasAZ(pk))}, false},
    {"CampoObrigatorio", semValor, Bloqueio::Livre, {erro(msg5)}, false},
    {"ColunaDesconhecidaEmQualquerCaixa", coluna, Bloqueio::Livre,
     {erro(msg6 + QStringLiteral("DYNAMIC SQL ERROR\nSQL ERROR CODE = -206\nCOLUMN UNKNOWN\nA.CODAUDESP_X"))}, false},
    {"ValorMenorAnuladoSemAspaVaiAteOFim", anulado, Bloqueio::Livre,
     {erro(msg2 + QStringLiteral("\nVALOR_MENOR_ANULADO\nValor menor que o anulado"))}, false},
    {"BaseBloqueadaMostraResponsavelEMotivo", bloqueioProduto, Bloqueio::Bloqueada,
     {erro(bloqueado + QStringLiteral("MARIA\rMensagem do usuário: Fechamento do balanço\r\rErro:") + bloqueioProduto)},
     false},
    {"BaseNaoBloqueadaMostraSoOTexto", bloqueioProduto, Bloqueio::Livre, {erro(bloqueioProduto)}, false},
    {"FalhaCatastroficaTambemConsultaOBloqueio", catastrofica, Bloqueio::Livre, {erro(catastrofica)}, false},
    {"BaseInacessivelParaORelatorioMostraMensagem8", bloqueioProduto, Bloqueio::Inacessivel,
     {erro(msg8 + bloqueioProduto)}, false},
    {"RelatorioQueFalhaDepoisDeOutraRegraAindaMostraMensagem8", fk + QStringLiteral("\nFalha catastrófica"),
     Bloqueio::Inacessivel,
     {erro(msg3 + QStringLiteral("\nFK_ORDPAG_1\"")), erro(msg8 + fk + QStringLiteral("\nFalha catastrófica"))}, false},
    // Upper-case accents are not the product's text: only a to z are compared without case.
    {"AcentosMaiusculosNaoSaoOTextoDoBloqueio", QStringLiteral("OPERAÇÃO NÃO PERMITIDA, BANCO DE DADOS BLOQUEADO!"),
     Bloqueio::Bloqueada, {erro(msg8 + QStringLiteral("OPERAÇÃO NÃO PERMITIDA, BANCO DE DADOS BLOQUEADO!"))}, false},
    {"QualquerOutroTextoMostraSoAMensagem8", outro, Bloqueio::Livre, {erro(msg8 + outro)}, false},
};

class TratarErro : public ::testing::TestWithParam<Caso> {};

} // namespace

TEST_P(TratarErro, MostraAsCaixasEsperadasEmOrdem)
{
    const Caso &c = GetParam();
    // Built per case, so boxes and shutdown flags never carry over between cases.
    InteracaoGravada gravada;
    // Lives until the end of the test, covering the whole Tratar_Erro call.
    LeitorDeTeste leitor(c.bloqueio);
    Tratar_Erro(c.texto);
    EXPECT_EQ(gravada.gravadas, c.esperadas);
    EXPECT_EQ(gravada.encerramentoPedido, c.encerra);
    // Pending events are processed once before each box, so the count equals the number of boxes.
    EXPECT_EQ(gravada.mensagensPendentesProcessadas, c.esperadas.size()) << "antes de cada caixa";
}

// Each case's nome becomes the test name, so names must be unique identifiers.
INSTANTIATE_TEST_SUITE_P(Textos, TratarErro, ::testing::ValuesIn(casos),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST(TratarErroRetorna, NomeAteAPrimeiraAspaOuAteOFim)
{
    const QString m = QStringLiteral("constraint \"FK_A\" on \"T\"");
    // Takes the text and the index where the name starts, and returns a line break plus the name
    // through the first quote, or to the end when there is none: "x FK_B" from index 2 gives
    // "\nFK_B".
    EXPECT_EQ(Tratar_Erro_RETORNA(m, m.indexOf(QLatin1String("FK_"))), QStringLiteral("\nFK_A\""));
    EXPECT_EQ(Tratar_Erro_RETORNA(QStringLiteral("x FK_B"), 2), QStringLiteral("\nFK_B"));
}

TEST(MaiusculasAZ, SoAsLetrasSemAcento)
{
    // Only a to z change case: "Operação" becomes "OPERAçãO".
    EXPECT_EQ(maiusculasAZ(QStringLiteral("Operação não é ç")), QStringLiteral("OPERAçãO NãO é ç"));
}
