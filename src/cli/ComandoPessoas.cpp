// varquel-cli pessoas --importar: the person registry's import without a window. Reads every
// source (or those of --origem), marks what "Marcar/Desmarcar Todos" would mark less the invalid
// CPF/CNPJ, imports it all in one transaction and prints the counts and each candidate left out.
// Exit status 0 when every candidate was imported or already registered, 1 when some were
// rejected, 2 when the import failed (nothing imported).
#include "cli/RegistroComandos.h"

#include "core/Erro.h"
#include "data/modulo/TDM.h"
#include "registries/pessoas/ImportacaoPessoas.h"

#include <QTextStream>

namespace {

QList<const FontePessoas *> fontesDaOpcao(const QString &lista)
{
    QList<const FontePessoas *> fontes;
    if (lista.trimmed().isEmpty()) {
        for (const FontePessoas &f : fontesPessoas())
            fontes << &f;
        return fontes;
    }
    for (const QString &codigo : lista.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const FontePessoas *f = fontePorCodigo(codigo);
        if (!f)
            throw Erro(QStringLiteral("Origem desconhecida: %1 (use DE, AU, PA, SO, FI, TE, SE, ST ou FE)")
                           .arg(codigo.trimmed()));
        fontes << f;
    }
    return fontes;
}

int executarPessoas(const OpcoesLinha &opcoes)
{
    if (!opcoes.tem(QStringLiteral("--importar")))
        throw Erro(QStringLiteral("Informe --importar para importar as pessoas (veja varquel-cli pessoas --help)."));
    ConexaoFirebird &conexao = DM().Conexao;
    std::vector<ListaCandidatos> listas;
    for (const FontePessoas *fonte : fontesDaOpcao(opcoes.valor(QStringLiteral("--origem")))) {
        ListaCandidatos lista = CARREGA_SQL(conexao, *fonte);
        marcarParaImportacaoAutomatica(lista);
        listas.push_back(std::move(lista));
    }
    const ResultadoImportacao resultado = importarPessoas(conexao, listas);
    if (!resultado.concluida())
        return 2;
    QTextStream saida(stdout);
    for (const QString &linha : textoResultado(resultado))
        saida << linha << Qt::endl;
    return resultado.rejeitadas.empty() ? 0 : 1;
}

const bool registrado = registrarComando(
    {QStringLiteral("pessoas"),
     QStringLiteral("  pessoas --importar [--origem DE,AU,PA,SO,FI,TE,SE,ST,FE]\n"
                    "             importa para o cadastro único de pessoas as pessoas das tabelas do VORN\n"
                    "             (todas as origens, ou as indicadas), numa só transação"),
     {{QStringLiteral("--importar"), false}, {QStringLiteral("--origem")}},
     executarPessoas});

} // namespace
