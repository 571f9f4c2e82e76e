#pragma once
// Which layouts a run writes. The monthly run answers from its selection table (built from the
// tree of layouts when the run starts); tests and the command line give a list of names.
#include <QHash>
#include <QString>
#include <QStringList>

class SelecaoLayouts {
public:
    virtual ~SelecaoLayouts() = default;
    // True when the layout `nome` ("Orgao") is to be written.
    virtual bool selecionado(const QString &nome) = 0;
};

// A selection kept as names with their answer. A name the selection does not hold answers as
// the name asked just before it did (a writer without a node of its own follows its neighbour;
// before any known name, No).
class SelecaoPorNome final : public SelecaoLayouts {
public:
    SelecaoPorNome() = default;
    // Every name of `marcados` is selected, every name of `desmarcados` is not.
    explicit SelecaoPorNome(const QStringList &marcados, const QStringList &desmarcados = {});

    void definir(const QString &nome, bool gerar) { m_gerar.insert(nome, gerar); }
    bool selecionado(const QString &nome) override;

private:
    QHash<QString, bool> m_gerar;
    bool m_ultimaResposta = false;
};
