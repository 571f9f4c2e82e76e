// The registry screen's rules without the screen: the required fields, the duplicate pair, the
// document check on leaving the field, who may be deleted, and saving in one transaction.
#include "BasePessoas.h"

#include "registries/pessoas/CadastroPessoas.h"

namespace {

using CadastroPessoas = BasePessoas;

TEST_F(CadastroPessoas, CamposObrigatoriosMostramCadaFalhaNaOrdem)
{
    PessoaEditada vazia;
    // VALIDAR_CAMPOS returns true when a field fails. It shows every failure, in the order of this
    // list.
    EXPECT_TRUE(VALIDAR_CAMPOS(vazia));
    EXPECT_EQ(gravada.textos(), QStringList({"Tipo de documento não pode ser vazio", "Documento não pode ser vazio",
                                             "Endereço não pode ser vazio", "Nome não pode ser vazio",
                                             "UF não pode ser vazio", "CEP não pode ser vazio",
                                             "IBGE não pode ser vazio"}));
    EXPECT_EQ(gravada.gravadas.first().titulo, "Aviso");
    EXPECT_EQ(gravada.gravadas.first().icone, Icone::Erro);

    gravada.gravadas.clear();
    // A CEP of only a space counts as empty. It is the only failure here.
    const PessoaEditada semCep{"2", "52998224725", "MARIA", "RUA A", "PR", " ", "4127700"};
    EXPECT_TRUE(VALIDAR_CAMPOS(semCep));
    EXPECT_EQ(gravada.textos(), QStringList{"CEP não pode ser vazio"});

    gravada.gravadas.clear();
    const PessoaEditada completa{"2", "52998224725", "MARIA", "RUA A", "PR", "85900000", "4127700"};
    // All fields filled: it returns false and shows no message.
    EXPECT_FALSE(VALIDAR_CAMPOS(completa));
    EXPECT_TRUE(gravada.textos().isEmpty());
}

TEST_F(CadastroPessoas, MesmoTipoEDocumentoERecusadoOutroTipoNao)
{
    base.executar("INSERT INTO PR_PESSOAAM (TIPODOC, DOC, NOME) VALUES (2, '52998224725', 'MARIA')");
    // The same TIPODOC and DOC pair already stored is a duplicate and shows a message. The same
    // document under type 4 is not a duplicate.
    EXPECT_TRUE(pessoaDuplicada(DM().Conexao, {"2", "52998224725"}));
    EXPECT_EQ(gravada.textos(), QStringList{"Tipo de documento e Nº de documento já existe na base de dados!"});
    EXPECT_FALSE(pessoaDuplicada(DM().Conexao, {"4", "52998224725"}));
}

TEST_F(CadastroPessoas, DocumentoConferidoAoSairDoCampo)
{
    // conferirDocumento returns true when the document is accepted and shows exactly the given
    // message. Punctuated CPF and CNPJ are accepted, type 4 is not checked, and an empty document
    // passes without a message.
    struct Caso {
        int tipo;
        const char *doc;
        const char *mensagem;  // "" when accepted
    } casos[] = {
        {2, "529.982.247-25", ""},           {2, "52998224726", "CPF Inválido !!!"},
        {3, "11.222.333/0001-81", ""},       {3, "11222333000182", "CNPJ Inválido !!!"},
        {4, "QUALQUER", ""},                 {2, "", ""},
    };
    for (const Caso &c : casos) {
        gravada.gravadas.clear();
        EXPECT_EQ(conferirDocumento(c.tipo, c.doc), QString(c.mensagem).isEmpty()) << c.doc;
        EXPECT_EQ(gravada.textos().join(""), QString(c.mensagem)) << c.doc;
    }
    // A refused document's message has the title "Atenção".
    conferirDocumento(2, "1");
    EXPECT_EQ(gravada.gravadas.last().titulo, "Atenção");
}

TEST_F(CadastroPessoas, PessoaEnviadaOuComDataDeEnvioNaoEExcluida)
{
    // An ENVIADO of "S", or any send date, blocks the delete. "N" or "" without a date allow it.
    EXPECT_TRUE(podeExcluirPessoa("N", Valor()));
    EXPECT_TRUE(podeExcluirPessoa("", Valor()));
    EXPECT_FALSE(podeExcluirPessoa("S", Valor()));
    EXPECT_FALSE(podeExcluirPessoa("N", Valor(QDate(2014, 3, 31))));
    EXPECT_EQ(gravada.textos().last(),
              "Registro não pode ser excluído!\rRegistro já foi gravado em arquivo gerado para validação.");
}

TEST_F(CadastroPessoas, GravarAplicaNumaTransacaoOuNada)
{
    ClientDataSet cds = ClientDataSet::consultar(DM().Conexao, "SELECT * FROM PR_PESSOAAM");
    cds.acrescentarLinha({2, "52998224725", "MARIA"});
    cds.acrescentarLinha({2, "39053344705", "PEDRO"});
    // gravarRegistro applies all pending rows in one transaction and reports "Salvo com sucesso!".
    EXPECT_TRUE(gravarRegistro(cds));
    EXPECT_EQ(gravada.textos().last(), "Salvo com sucesso!");
    EXPECT_EQ(registro().size(), 2);

    // One row refused (the pair exists): the other is not saved either.
    ClientDataSet outro = ClientDataSet::consultar(DM().Conexao, "SELECT * FROM PR_PESSOAAM WHERE 1 = 0");
    outro.acrescentarLinha({3, "11222333000181", "EMPRESA"});
    outro.acrescentarLinha({2, "52998224725", "MARIA DE NOVO"});
    EXPECT_FALSE(gravarRegistro(outro));
    EXPECT_EQ(gravada.textos().last(), "Erro ao Gravar o Registro!");
    EXPECT_EQ(registro().size(), 2);
}

} // namespace
