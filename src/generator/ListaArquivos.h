#pragma once
// The file list of a run (lstArqs): one row per layout asked for, in the order asked, with its
// state picture, its texts and a small progress bar of its own; and the run's general progress
// ("Progresso Geral", one part per selected layout).
//
// It is a Qt table model, so the run screen shows it in a view as it is and repaints when it
// changes; the pictures and the bars are drawn by the screen (generator/screens), which reads
// the picture number and the bar through the roles below. Progress notifications are sent only
// when the bar would move by a visible step, so a writer may advance it after every record.
#include <QAbstractTableModel>
#include <QString>
#include <vector>

// The state picture of a row, by number.
enum class FiguraArquivo {
    ComErros = 0,      // "Arquivo Criado com Erros"
    Sucesso = 1,       // "Arquivo Gerado com Sucesso"
    SemRegistros = 2,  // "Arquivo sem Registros"
    Preenchendo = 3,   // "Arquivo sendo Preenchido"
    Cancelado = 4,     // the run was cancelled while the file was open
    NaoGerado = 5,     // "Não Gerado": the layout was not selected
};

// The meaning the legend shows for a picture ("Cancelado" for the cancelled one).
QString legendaFigura(FiguraArquivo figura);

struct LinhaListaArquivos {
    QString arquivo{};  // the caption: ARQ, "Orgao.txt"
    FiguraArquivo figura = FiguraArquivo::Preenchendo;
    QString status{};       // "Concluído!"
    QString tipoArquivo{};  // the subject label: "Planejamento"
    QString linhas{};       // lines of the closed file
    QString data{};         // day it was closed, "DD/MM/YYYY"
    QString tamanho{};      // "12 Kb"
    int partes = 0;       // the row's bar: parts (records) and parts done
    int feitas = 0;
    bool progressoVisivel = false;
};

class ListaArquivos : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Coluna { ColArquivo, ColStatus, ColTipoArquivo, ColLinhas, ColData, ColTamanho, QuantidadeColunas };
    enum Papel {
        PapelFigura = Qt::UserRole + 1,  // int: FiguraArquivo
        PapelPartes,                     // int
        PapelFeitas,                     // int
        PapelProgressoVisivel,           // bool
    };
    // The column over which a row's bar is drawn.
    static constexpr Coluna colunaProgresso = ColStatus;

    explicit ListaArquivos(QObject *pai = nullptr);

    int rowCount(const QModelIndex &pai = {}) const override;
    int columnCount(const QModelIndex &pai = {}) const override;
    QVariant data(const QModelIndex &indice, int papel = Qt::DisplayRole) const override;
    QVariant headerData(int secao, Qt::Orientation orientacao, int papel = Qt::DisplayRole) const override;

    int quantidade() const { return static_cast<int>(m_linhas.size()); }
    const LinhaListaArquivos &linha(int i) const { return m_linhas.at(size_t(i)); }
    void limpar();

    // Adds a row and answers its number.
    int acrescentar(const QString &arquivo, FiguraArquivo figura);
    void definirFigura(int i, FiguraArquivo figura);
    void definirTexto(int i, Coluna coluna, const QString &texto);

    void mostrarProgresso(int i, int partes);  // shown, `partes` parts, none done
    void avancarProgresso(int i);              // one more part done (never beyond the parts)
    void esconderProgresso(int i);

    // ---- The general bar
    int partesGerais() const { return m_partesGerais; }
    int feitasGerais() const { return m_feitasGerais; }
    void definirProgressoGeral(int partes);  // none done
    void avancarProgressoGeral();

signals:
    void progressoGeralAlterado(int feitas, int partes);

private:
    QString texto(const LinhaListaArquivos &l, int coluna) const;
    void avisarProgresso(int i);

    std::vector<LinhaListaArquivos> m_linhas;
    int m_partesGerais = 0;
    int m_feitasGerais = 0;
};
