// A per-record check inside a real layout writer: the record with a defect is written all the
// same, its entry names the file's line, and the file closes with the error state.
#include "generator/EscritorLayout.h"
#include "generator/GeradorArquivos.h"
#include "generator/SelecaoLayouts.h"
#include "validation/checks/registro/VerificacoesRegistro.h"
#include "test_verificacoes_fixture.h"

#include <QDir>
#include <QFile>

namespace {

// The persons of the registry as the persons layout reads them.
const QString sqlPessoas = QStringLiteral(
    "SELECT TIPODOC, DOC, NOME, ENDERECO, CEP, UF, IBGE FROM PR_PESSOAAM WHERE TIPODOC IN (2, 3) ORDER BY NOME");

Layout layoutPessoas()
{
    // Only three fields are written, though the query selects seven. The record check receives the
    // dataset for each row.
    return {.nome = "PessoaAM",
            .assunto = "Cadastros",
            .sql = sqlPessoas,
            .campos = {campo("TIPODOC", "N", 2), campo("DOC", "S", 15), campo("NOME", "S", 100)},
            .verificacaoRegistro = [](ClientDataSet &cds) { return TMSG::PessoaAM_MSG(cds); }};
}

class RegistroNoEscritor : public VerificacaoNoBanco {
protected:
    void SetUp() override
    {
        VerificacaoNoBanco::SetUp();
        QDir().mkpath(base.pasta() + "saida");
        // The trailing slash matters, because conteudo() appends the file name directly.
        gerador.pasta = base.pasta() + "saida/";
        gerador.valores.Mexer = QStringLiteral("2014");
        selecao.definir(QStringLiteral("PessoaAM"), true);
    }
    QByteArray conteudo() const
    {
        QFile f(gerador.pasta + "PessoaAM.txt");
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<ausente>");
    }
    void pessoa(const char *tipodoc, const char *doc, const char *nome)
    {
        base.executar(QStringLiteral("INSERT INTO PR_PESSOAAM (TIPODOC, DOC, NOME, ENDERECO, CEP, UF, IBGE) "
                                     "VALUES (%1, '%2', '%3', 'RUA A, 1', '85800000', 'PR', '4104808')")
                          .arg(QLatin1String(tipodoc), QLatin1String(doc), QLatin1String(nome)));
    }
    // The file just written is the last line of the generator's file list.
    const LinhaListaArquivos &linhaDoArquivo() const { return gerador.lstArqs.linha(gerador.lstArqs.quantidade() - 1); }

    SelecaoPorNome selecao;
    GeradorArquivos gerador{selecao};
};

TEST_F(RegistroNoEscritor, RegistroComDefeitoEhEscritoEArquivoFicaComErro)
{
    pessoa("2", "52998224725", "ANA");
    pessoa("2", "12345678900", "BRUNO");  // wrong check digits
    escreverLayout(gerador, layoutPessoas());

    // Both records are written, with TIPODOC padded to two digits and each line ending in "|\r\n".
    EXPECT_EQ(conteudo(), QByteArray("02|52998224725|ANA|\r\n02|12345678900|BRUNO|\r\n"));
    ASSERT_EQ(entradas().size(), 1);
    EXPECT_EQ(entradas()[0].arquivo, "PessoaAM");
    // The entry names the defective record's line in the file: 2 for BRUNO, since rows follow
    // ORDER BY NOME.
    EXPECT_EQ(entradas()[0].linha, 2);
    EXPECT_EQ(entradas()[0].descricao, "CPF Inválido.");
    EXPECT_EQ(entradas()[0].resolver, "MÓDULO Varquel - CADASTRO PESSOAAM\r (CPF Nº: 12345678900 NOME: BRUNO)");
    // One defective record is enough to mark the whole file as having errors and to set the
    // generator's error flag.
    EXPECT_EQ(linhaDoArquivo().figura, FiguraArquivo::ComErros);
    EXPECT_TRUE(gerador.ExisteErro);
}

TEST_F(RegistroNoEscritor, RegistrosSemDefeitoDeixamOArquivoSemErro)
{
    pessoa("2", "52998224725", "ANA");
    // A type-2 document of 11 digits and a type-3 one of 14 digits, both passing the check, so no
    // entry is logged.
    pessoa("3", "11222333000181", "EMPRESA");
    escreverLayout(gerador, layoutPessoas());

    EXPECT_EQ(conteudo(), QByteArray("02|52998224725|ANA|\r\n03|11222333000181|EMPRESA|\r\n"));
    EXPECT_TRUE(entradas().isEmpty());
    EXPECT_EQ(linhaDoArquivo().figura, FiguraArquivo::Sucesso);
    EXPECT_FALSE(gerador.ExisteErro);
}

} // namespace
