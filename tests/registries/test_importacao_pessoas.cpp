// The person registry's import: the rules of every source as source rows against the registry
// rows they give, the analysis marks and the marking rules, and an import that fails or is
// cancelled in the middle leaving the registry as it was.
#include "BasePessoas.h"

#include "registries/pessoas/ImportacaoPessoas.h"


namespace {

class ImportacaoPessoas : public BasePessoas {
protected:
    std::vector<ListaCandidatos> carregarTodas()
    {
        std::vector<ListaCandidatos> listas;
        for (const FontePessoas &f : fontesPessoas()) {
            ListaCandidatos lista = CARREGA_SQL(DM().Conexao, f);
            marcarParaImportacaoAutomatica(lista);
            listas.push_back(std::move(lista));
        }
        return listas;
    }

    static QStringList rejeitadas(const ResultadoImportacao &r)
    {
        QStringList l;
        for (const PessoaRejeitada &p : r.rejeitadas)
            l << p.candidato.ORIGEM + " " + p.candidato.NOME + ": " + p.motivo;
        return l;
    }
};

TEST_F(ImportacaoPessoas, CadaOrigemDaAsPessoasDoCadastroSegundoSuasRegras)
{
    fontesDeExemplo();
    const ResultadoImportacao r = importarPessoas(DM().Conexao, carregarTodas());

    ASSERT_TRUE(r.concluida());
    EXPECT_EQ(registro(), registroEsperado);
    EXPECT_EQ(r.incluidas, 11);
    EXPECT_EQ(r.jaCadastradas, 2);  // the registered company; the authorizer the suppliers brought
    EXPECT_EQ(rejeitadas(r), QStringList({"DE CPF ERRADO: CPF inválido", "DE JOSÉ EMPRESA: CNPJ inválido",
                                          "DE REPETIDO A: documento repetido nesta origem",
                                          "DE REPETIDO B: documento repetido nesta origem"}));
    EXPECT_EQ(gravada.textos().last(), "Salvo com sucesso!");
    EXPECT_EQ(linhas("SELECT COUNT(*) FROM PR_PESSOAAM WHERE DTCAD IS NULL"), QStringList{"1"});  // the old row only

    // A second run finds everyone registered and adds nothing.
    const ResultadoImportacao segunda = importarPessoas(DM().Conexao, carregarTodas());
    EXPECT_EQ(segunda.incluidas, 0);
    EXPECT_EQ(registro(), registroEsperado);
}

TEST_F(ImportacaoPessoas, AnaliseMarcaBrancoRepetidoEInvalidoComPrecedencia)
{
    struct Caso {
        const char *doc;
        int tipo;
        const char *ender;
        const char *problema;
    };
    const Caso casos[] = {  // in the order the analysis sorts them: by document
        {"", 2, "RUA", "B"},                  // blank document
        {"11222333000181", 3, "RUA", ""},
        {"12345678900", 2, "", "I"},          // wrong CPF wins over the blank field
        {"12345678900", 2, "RUA", "I"},       // ... and over the repetition
        {"52998224725", 2, "", "B"},          // blank address
        {"52998224725", 2, "RUA", "D"},       // same document as the row before
        {"OAB1", 4, "RUA", ""},               // other documents are not checked
    };
    ListaCandidatos lista;
    for (const Caso &c : casos) {
        CandidatoPessoa p;
        p.CNPJCREDOR = c.doc;
        p.TIPODOC = c.tipo;
        p.NOME = "N";
        p.ENDER = c.ender;
        p.CEP = p.UF = p.IBGE = "X";
        lista.candidatos.push_back(p);
    }
    analisarCandidatos(lista);

    QStringList obtidos, esperados;
    for (const CandidatoPessoa &p : lista.candidatos)
        obtidos << p.CNPJCREDOR + "/" + p.ENDER + "=" + p.PROBLEMA;
    for (const Caso &c : casos)
        esperados << QString(c.doc) + "/" + c.ender + "=" + c.problema;
    EXPECT_EQ(obtidos, esperados);
    EXPECT_EQ(gravada.aguardes.value(0).aviso, "Analisando inconsistência de duplicidade de documento.");
}

TEST_F(ImportacaoPessoas, MarcarTodosDeixaRepetidosEImportados)
{
    fontesDeExemplo();
    ListaCandidatos lista = CARREGA_SQL(DM().Conexao, *fontePorCodigo("DE"));
    marcarTodos(lista, true);

    QStringList marcados;
    for (const CandidatoPessoa &c : lista.candidatos)
        if (c.marcado())
            marcados << c.NOME;
    // The wrong CPF is marked (a user marking all has the marks in view); neither row of the CPF
    // twice is, nor the company repeating a person's digits, nor the registered company.
    EXPECT_EQ(marcados, QStringList({"EMPRESA ALFA LTDA", "CPF ERRADO", "JOSÉ PESSOA", "MARIA DA SILVA"}));

    // A registered candidate cannot be marked by hand either.
    const auto ja = std::find_if(lista.candidatos.begin(), lista.candidatos.end(),
                                 [](const CandidatoPessoa &c) { return c.importado(); });
    ASSERT_NE(ja, lista.candidatos.end());
    EXPECT_FALSE(alternarImportar(lista, std::size_t(ja - lista.candidatos.begin())));
    EXPECT_EQ(ja->IMPORTAR, "N");
    EXPECT_EQ(gravada.gravadas.last(), (MensagemGravada{MensagemGravada::Mensagem, "IMPORTANTE!",
                                                        "Cadastro de Pessoa já importado.\rAcesse a página do "
                                                        "cadastro da pessoa e altere os dados manualmente.",
                                                        Icone::Informacao}));

    marcarTodos(lista, false);
    for (const CandidatoPessoa &c : lista.candidatos)
        EXPECT_FALSE(c.marcado()) << c.NOME.toStdString();
}

TEST_F(ImportacaoPessoas, FalhaNoMeioNaoImportaNada)
{
    CandidatoPessoa boa;
    boa.ORIGEM = "AU";
    boa.CNPJCREDOR = "52998224725";
    boa.NOME = "BOA";
    boa.TIPODOC = 2;
    boa.IMPORTAR = "S";
    CandidatoPessoa longa = boa;
    longa.CNPJCREDOR = QString(30, '1');  // longer than the registry's document column
    longa.TIPODOC = 4;
    ListaCandidatos lista;
    lista.candidatos = {boa, longa};

    const ResultadoImportacao r = importarPessoas(DM().Conexao, {lista});

    EXPECT_EQ(r.situacao, ResultadoImportacao::Situacao::Falhou);
    EXPECT_EQ(r.incluidas, 0);
    EXPECT_EQ(registro(), QStringList());
    EXPECT_EQ(gravada.textos().last(), "Erro ao Gravar o Registro!");
    EXPECT_EQ(gravada.aguardesAbertos(), 0);
}

TEST_F(ImportacaoPessoas, CancelarNaoImportaNada)
{
    fontesDeExemplo();
    const std::vector<ListaCandidatos> listas = carregarTodas();
    const int antes = registro().size();
    int linhasFeitas = 0;

    const ResultadoImportacao r = importarPessoas(DM().Conexao, listas, [&] { return ++linhasFeitas == 3; });

    EXPECT_EQ(r.situacao, ResultadoImportacao::Situacao::Cancelada);
    EXPECT_EQ(r.incluidas, 0);
    EXPECT_EQ(registro().size(), antes);
    EXPECT_EQ(gravada.textos().last(), "Importação cancelada: nenhuma pessoa foi importada.");
    EXPECT_EQ(gravada.aguardes.last().aviso, "Importando Registros.");
    EXPECT_EQ(gravada.aguardes.last().partes, 11);
}

} // namespace
