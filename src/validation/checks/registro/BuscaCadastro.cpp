/*
 * Look-ups in the data module's datasets. buscarNoCadastro reopens a closed dataset, switches its
 * index through a scope guard, seeks the key and reads the wanted fields as text. exercicioDoBanco
 * reads MEXER from CdsCliente.
 */
#include "validation/checks/registro/BuscaCadastro.h"

#include "core/Erro.h"
#include "data/modulo/ConsultaDM.h"
#include "data/modulo/TDM.h"

namespace {

// Gives the dataset back the index it had, whatever happens in between.
class IndiceTemporario {
public:
    // Saves the current index before switching; the destructor puts it back on every exit,
    // including the nullopt return and exceptions.
    IndiceTemporario(ClientDataSet &cds, const QString &indice) : m_cds(cds), m_anterior(cds.indice())
    {
        m_cds.definirIndice(indice);
    }
    ~IndiceTemporario() { m_cds.definirIndice(m_anterior); }

private:
    ClientDataSet &m_cds;
    QString m_anterior;
};

bool achar(ClientDataSet &cds, const Valores &chave)
{
    // Only Erro is caught; anything else that is thrown passes out.
    try {
        return cds.buscarChave(chave);
    } catch (const Erro &) {
        return false;  // the key does not convert to the index fields' kinds
    }
}

} // namespace

namespace TMSG {

std::optional<QStringList> buscarNoCadastro(ConsultaDM &cadastro, const QString &indice, const Valores &chave,
                                            const QStringList &campos)
{
    if (!cadastro.ativo())
        cadastro.reabrir();
    IndiceTemporario temporario(cadastro, indice);
    if (!achar(cadastro, chave))
        return std::nullopt;
    QStringList textos;
    // An empty campos still gives an empty list, which tells a found row apart from nullopt.
    for (const QString &campo : campos)
        textos.append(cadastro.campo(campo).comoTexto());
    return textos;
}

QString exercicioDoBanco()
{
    ConsultaDM &cliente = DM().CdsCliente;
    if (!cliente.ativo())
        cliente.reabrir();
    return cliente.campo(QStringLiteral("MEXER")).comoTexto().trimmed();
}

} // namespace TMSG
