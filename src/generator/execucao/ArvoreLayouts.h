#pragma once
// The tree of layouts of the monthly generator: eleven groups, each with its layouts, 228 in
// all, in the order the window shows them; and which of them are ticked. A layout's name is its
// key in the run's selection and its file name without ".txt"; the node shows the name, " | "
// and a description in capitals.
//
// The tree is not the run order: the subject routines (RotinasAssunto.h) fix that.
#include <QSet>
#include <QString>
#include <QStringList>
#include <vector>

struct GrupoLayouts {
    QString titulo;       // "TABELAS CADASTRAIS"
    QStringList layouts;  // in tree order
};

// The eleven groups in tree order.
const std::vector<GrupoLayouts> &gruposLayouts();
// Every layout of the tree, in tree order.
const QStringList &layoutsDaArvore();
bool layoutDaArvore(const QString &nome);

// The description of a layout, in capitals ("CADASTRO DAS PESSOAS NÃO JURISDICIONADAS DO TCE").
QString descricaoLayout(const QString &nome);
// The node's caption: "PessoaAM | CADASTRO DAS PESSOAS NÃO JURISDICIONADAS DO TCE".
QString legendaLayout(const QString &nome);
// The key of a node's caption: the text before " | ", trimmed.
QString chaveDaLegenda(const QString &legenda);

// Which layouts of the tree are ticked. Names outside the tree are ignored.
class MarcacaoLayouts {
public:
    void marcarTodos(bool marcado);
    void marcar(const QString &nome, bool marcado);
    void marcar(const QStringList &nomes, bool marcado);
    bool marcado(const QString &nome) const { return m_marcados.contains(nome); }
    // The ticked layouts in tree order.
    QStringList marcados() const;
    int quantidade() const { return int(m_marcados.size()); }

private:
    QSet<QString> m_marcados;
};
