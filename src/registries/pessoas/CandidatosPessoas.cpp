/*
 * Builds and works on the import candidate lists of the person registry. CARREGA_SQL reads the
 * registry's documents and then the source's rows, and marks a candidate imported when its
 * document is already registered. The analysis then sorts the candidates and sets each problem
 * mark and the set of repeated documents. The marking functions read those marks and that set, so
 * the analysis must run before any marking. The search filter only reads.
 */
#include "registries/pessoas/CandidatosPessoas.h"

#include "core/Interacao.h"
#include "data/Sql.h"
#include "data/dataset/ClientDataSet.h"
#include "data/format/Funcoes.h"

#include <algorithm>
#include <tuple>

namespace {

const QString aguardeTitulo = QStringLiteral("Aguarde!");

// Every text field is trimmed, and every candidate starts unmarked ('N'). IMPORTADO is left for
// the caller to set.
CandidatoPessoa candidatoDaLinha(const ClientDataSet &cds, const QString &origem)
{
    CandidatoPessoa c;
    c.ORIGEM = origem;
    c.CNPJCREDOR = cds.campo(QStringLiteral("CNPJCREDOR")).comoTexto().trimmed();
    c.NOME = cds.campo(QStringLiteral("NOME")).comoTexto().trimmed();
    c.ENDER = cds.campo(QStringLiteral("ENDER")).comoTexto().trimmed();
    c.CEP = cds.campo(QStringLiteral("CEP")).comoTexto().trimmed();
    c.UF = cds.campo(QStringLiteral("UF")).comoTexto().trimmed();
    c.IBGE = cds.campo(QStringLiteral("IBGE")).comoTexto().trimmed();
    c.TIPODOC = static_cast<int>(cds.campo(QStringLiteral("TIPODOC")).comoInteiro());
    c.IMPORTAR = QStringLiteral("N");
    return c;
}

bool algumEmBranco(const CandidatoPessoa &c)
{
    // ENDER, CEP, UF and IBGE count too. The payroll source returns those columns empty, so every
    // one of its rows gets 'B'.
    for (const QString *campo : {&c.CNPJCREDOR, &c.NOME, &c.ENDER, &c.CEP, &c.UF, &c.IBGE})
        if (campo->isEmpty())
            return true;
    return false;
}

bool documentoInvalido(const CandidatoPessoa &c)
{
    // For a CPF an empty document is not counted invalid. For a CNPJ the check digits are tested
    // whatever the value.
    if (c.TIPODOC == 2)
        return !c.CNPJCREDOR.isEmpty() && !cpf(c.CNPJCREDOR);
    if (c.TIPODOC == 3)
        return !cgc(c.CNPJCREDOR);
    return false;
}

bool podeSerMarcadoEmLote(const ListaCandidatos &lista, const CandidatoPessoa &c)
{
    // Shared by the bulk marking and the unattended rule: the candidate is not imported, has a
    // document, and its (document, type) pair is not recorded as repeated.
    return !c.importado() && !c.CNPJCREDOR.isEmpty() && !lista.repetido(c);
}

} // namespace

QSet<QString> documentosDoRegistro(ConexaoFirebird &conexao)
{
    ClientDataSet cds = ClientDataSet::consultar(
        conexao, QStringLiteral("SELECT DISTINCT %1 AS DOC FROM PR_PESSOAAM").arg(semPontuacao(QStringLiteral("DOC"))));
    QSet<QString> docs;
    const Campo doc = cds.campo(QStringLiteral("DOC"));
    for (cds.primeiro(); !cds.eof(); cds.proximo())
        docs.insert(doc.comoTexto().trimmed());
    return docs;
}

void analisarCandidatos(ListaCandidatos &lista)
{
    auto &cands = lista.candidatos;
    // By document, then type and name, so that the row marked as the repetition does not depend
    // on the order the database happened to return: of a person and a company with the same
    // digits, the person comes first.
    std::stable_sort(cands.begin(), cands.end(), [](const CandidatoPessoa &a, const CandidatoPessoa &b) {
        return std::tie(a.CNPJCREDOR, a.TIPODOC, a.NOME) < std::tie(b.CNPJCREDOR, b.TIPODOC, b.NOME);
    });
    lista.repetidos.clear();
    Aguarde aguarde(aguardeTitulo, QStringLiteral("Analisando inconsistência de duplicidade de documento."),
                    static_cast<int>(cands.size()));
    for (std::size_t i = 0; i < cands.size(); ++i) {
        CandidatoPessoa &c = cands[i];
        c.PROBLEMA.clear();
        // Later marks replace earlier ones: 'I' wins over 'D', which wins over 'B'.
        if (algumEmBranco(c))
            c.PROBLEMA = QStringLiteral("B");
        // Only the second and later rows of a document are marked 'D' and recorded, each with its
        // own type. For example, sorted rows ("123", CPF) then ("123", CNPJ) record ("123", 3) and
        // leave the first row's mark unchanged.
        if (i > 0 && c.CNPJCREDOR == cands[i - 1].CNPJCREDOR) {
            lista.repetidos.insert({c.CNPJCREDOR, c.TIPODOC});
            c.PROBLEMA = QStringLiteral("D");
        }
        if (documentoInvalido(c))
            c.PROBLEMA = QStringLiteral("I");
        aguarde.avancar();
    }
}

ListaCandidatos CARREGA_SQL(ConexaoFirebird &conexao, const FontePessoas &fonte)
{
    ListaCandidatos lista;
    // The registry is read before the source. A candidate counts as imported when its document is
    // there under any type.
    const QSet<QString> registrados = documentosDoRegistro(conexao);
    ClientDataSet cds = ClientDataSet::consultar(conexao, fonte.sql);
    lista.candidatos.reserve(cds.quantidadeRegistros());
    for (cds.primeiro(); !cds.eof(); cds.proximo()) {
        CandidatoPessoa c = candidatoDaLinha(cds, fonte.codigo);
        c.IMPORTADO = registrados.contains(c.CNPJCREDOR) ? QStringLiteral("S") : QStringLiteral("N");
        lista.candidatos.push_back(std::move(c));
    }
    analisarCandidatos(lista);
    return lista;
}

bool alternarImportar(ListaCandidatos &lista, std::size_t indice)
{
    // at() throws std::out_of_range for an index past the end.
    CandidatoPessoa &c = lista.candidatos.at(indice);
    // Unmarking is always allowed, even for an imported candidate; only marking is refused.
    if (c.marcado()) {
        c.IMPORTAR = QStringLiteral("N");
        return true;
    }
    if (c.importado()) {
        interacao().mensagem(QStringLiteral("IMPORTANTE!"),
                             QStringLiteral("Cadastro de Pessoa já importado.\r"
                                            "Acesse a página do cadastro da pessoa e altere os dados manualmente."),
                             Icone::Informacao);
        return false;
    }
    c.IMPORTAR = QStringLiteral("S");
    return true;
}

void marcarTodos(ListaCandidatos &lista, bool marcar)
{
    Aguarde aguarde(aguardeTitulo, QStringLiteral("Marcando/Desmarcando Registros."),
                    static_cast<int>(lista.candidatos.size()));
    for (CandidatoPessoa &c : lista.candidatos) {
        // Marking leaves the candidates it may not mark as they were. Unmarking never touches an
        // imported candidate's mark.
        if (marcar && podeSerMarcadoEmLote(lista, c))
            c.IMPORTAR = QStringLiteral("S");
        else if (!marcar && !c.importado())
            c.IMPORTAR = QStringLiteral("N");
        aguarde.avancar();
    }
}

void marcarParaImportacaoAutomatica(ListaCandidatos &lista)
{
    for (CandidatoPessoa &c : lista.candidatos) {
        // Every candidate is set explicitly, so any marks the user made earlier are replaced.
        const bool marcar = podeSerMarcadoEmLote(lista, c) && c.PROBLEMA != QLatin1String("I");
        c.IMPORTAR = marcar ? QStringLiteral("S") : QStringLiteral("N");
    }
}

bool passaPesquisa(const CandidatoPessoa &c, const QString &documento, const QString &nome)
{
    // The document text is compared with CNPJCREDOR, which holds no punctuation. `nome` is
    // compared case-sensitively, as given, against the upper-cased name.
    if (!documento.isEmpty() && !c.CNPJCREDOR.startsWith(documento))
        return false;
    return nome.isEmpty() || c.NOME.toUpper().contains(nome);
}
