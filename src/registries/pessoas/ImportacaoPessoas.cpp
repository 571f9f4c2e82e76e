/*
 * Turns the analysed candidate lists into rows of PR_PESSOAAM. planejar first sorts every
 * candidate into counted, rejected or to be added. importarPessoas then inserts the rows to add
 * one by one inside a single transaction, and confirms it only when every insert ran and no cancel
 * was asked. textoResultado formats the result for the user.
 */
#include "registries/pessoas/ImportacaoPessoas.h"

#include "core/Interacao.h"
#include "data/erros/TrataErros.h"
#include "data/firebird/ConexaoFirebird.h"
#include "data/firebird/ErroFirebird.h"
#include "data/firebird/Transacao.h"

namespace {

// Every new person is written as not sent ('N') and stamped with the server's current time.
const QString insercao = QStringLiteral(
    "INSERT INTO PR_PESSOAAM (TIPODOC, DOC, NOME, ENDERECO, IBGE, UF, CEP, ENVIADO, FOLHA_INCORP, DTCAD) "
    "VALUES (?, ?, ?, ?, ?, ?, ?, 'N', ?, CURRENT_TIMESTAMP)");

// Why a candidate that is not in the registry was left out.
QString motivoDaRejeicao(const ListaCandidatos &lista, const CandidatoPessoa &c)
{
    // The first matching reason wins: an empty document is reported as blank even when it also
    // carries a problem mark.
    if (c.CNPJCREDOR.isEmpty())
        return QStringLiteral("documento em branco");
    if (c.PROBLEMA == QLatin1String("I"))
        return c.TIPODOC == 3 ? QStringLiteral("CNPJ inválido") : QStringLiteral("CPF inválido");
    if (lista.repetido(c) || c.PROBLEMA == QLatin1String("D"))
        return QStringLiteral("documento repetido nesta origem");
    return QStringLiteral("não marcada para importação");
}

// A field the source left empty is stored as NULL (the payroll persons have no address).
Valor textoOuNulo(const QString &texto)
{
    return texto.isEmpty() ? Valor() : Valor(texto);
}

Valores valoresDaLinha(const CandidatoPessoa &c)
{
    // The CEP loses its "." and "-" before saving. The values follow the column order of the
    // insert.
    QString cep = c.CEP;
    cep.remove(QLatin1Char('.')).remove(QLatin1Char('-'));
    const QString folha = c.ORIGEM == fonteFolha ? QStringLiteral("S") : QStringLiteral("N");
    return {c.TIPODOC, c.CNPJCREDOR, c.NOME, textoOuNulo(c.ENDER), textoOuNulo(c.IBGE), textoOuNulo(c.UF),
            textoOuNulo(cep), folha};
}

// Sorts every candidate into added, already registered or rejected; answers the rows to add.
// A document counts once across the sources: the registry holds one person per document.
std::vector<const CandidatoPessoa *> planejar(const std::vector<ListaCandidatos> &listas, ResultadoImportacao &r)
{
    std::vector<const CandidatoPessoa *> novas;
    QSet<QString> incluidos;
    // Lists are walked in the given order. Of two marked candidates with the same document, the
    // first one read is inserted and the other is counted as already registered.
    for (const ListaCandidatos &lista : listas) {
        for (const CandidatoPessoa &c : lista.candidatos) {
            if (c.importado())
                ++r.jaCadastradas;
            else if (!c.marcado())
                r.rejeitadas.push_back({c, motivoDaRejeicao(lista, c)});
            else if (incluidos.contains(c.CNPJCREDOR))
                ++r.jaCadastradas;
            else {
                incluidos.insert(c.CNPJCREDOR);
                novas.push_back(&c);
            }
        }
    }
    return novas;
}

void avisarCancelamento()
{
    interacao().mensagem(QStringLiteral("Aviso"),
                         QStringLiteral("Importação cancelada: nenhuma pessoa foi importada."), Icone::Aviso);
}

} // namespace

ResultadoImportacao importarPessoas(ConexaoFirebird &conexao, const std::vector<ListaCandidatos> &listas,
                                    const std::function<bool()> &parar)
{
    ResultadoImportacao r;
    // The answered pointers point into `listas`, which outlives their use here.
    const std::vector<const CandidatoPessoa *> novas = planejar(listas, r);
    Aguarde aguarde(QStringLiteral("Aguarde!"), QStringLiteral("Importando Registros."), static_cast<int>(novas.size()));
    try {
        Transacao transacao(conexao);
        for (const CandidatoPessoa *c : novas) {
            conexao.executar(insercao, valoresDaLinha(*c));
            aguarde.avancar();
            // Window events run before `parar` is asked, so a cancel click made during this row is
            // seen now.
            interacao().processarMensagensPendentes();
            if (parar && parar()) {
                r.situacao = ResultadoImportacao::Situacao::Cancelada;
                break;  // the transaction rolls back as it goes out of scope
            }
        }
        // With nothing to add, the empty transaction is still confirmed and "Salvo com sucesso!"
        // is shown.
        if (r.concluida()) {
            transacao.confirmar();
            // incluidas is set only after the confirm returns. If the confirm throws ErroFirebird,
            // the handler runs with the count still zero.
            r.incluidas = static_cast<int>(novas.size());
        }
    } catch (const ErroFirebird &e) {
        // The database's message goes to the error translator before the generic box. Nothing was
        // confirmed, so no inserted row remains.
        Tratar_Erro(e.mensagem());
        r.situacao = ResultadoImportacao::Situacao::Falhou;
        interacao().mensagem(QStringLiteral("Erro"), QStringLiteral("Erro ao Gravar o Registro!"), Icone::Erro);
        return r;
    }
    if (r.concluida())
        interacao().mensagem(QString(), QStringLiteral("Salvo com sucesso!"), Icone::Informacao);
    else
        avisarCancelamento();
    return r;
}

QStringList textoResultado(const ResultadoImportacao &r)
{
    QStringList linhas{
        QStringLiteral("Pessoas incluídas: %1").arg(r.incluidas),
        QStringLiteral("Já cadastradas (mantidas como estão): %1").arg(r.jaCadastradas),
        QStringLiteral("Rejeitadas: %1").arg(r.rejeitadas.size()),
    };
    // Rejected candidates keep the order they were found in, source by source.
    for (const PessoaRejeitada &p : r.rejeitadas)
        linhas << QStringLiteral("  %1 %2 %3: %4")
                      .arg(p.candidato.ORIGEM, p.candidato.CNPJCREDOR.isEmpty() ? QStringLiteral("(sem documento)")
                                                                                : p.candidato.CNPJCREDOR,
                           p.candidato.NOME, p.motivo);
    return linhas;
}
