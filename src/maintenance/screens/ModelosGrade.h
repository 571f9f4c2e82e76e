#pragma once
// The Qt side of the maintenance grids: a table model over the rows of a dataset (read only, for
// look-ups), the editable model over a GradeManutencao (alternating colours, the alarm colour in
// the first column, tick boxes of Marca columns), and the filter fields of a description.
#include "maintenance/grade/GradeManutencao.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QWidget>

#include <functional>

class ConexaoFirebird;

class ModeloDados : public QAbstractTableModel {
    Q_OBJECT
public:
    using Colunas = std::function<const QList<ColunaGrade> &()>;
    ModeloDados(const ClientDataSet &dados, Colunas colunas, QObject *pai = nullptr);

    int rowCount(const QModelIndex &pai = {}) const override;
    int columnCount(const QModelIndex &pai = {}) const override;
    QVariant data(const QModelIndex &indice, int papel) const override;
    QVariant headerData(int secao, Qt::Orientation orientacao, int papel) const override;
    // Shows the dataset again (after it was read, filtered, sorted or saved).
    void recarregar();
    const ColunaGrade &coluna(int indice) const { return m_colunas()[indice]; }

protected:
    const ClientDataSet &m_dados;
    Colunas m_colunas;
};

class ModeloGrade : public ModeloDados {
    Q_OBJECT
public:
    ModeloGrade(GradeManutencao &grade, QObject *pai = nullptr);

    QVariant data(const QModelIndex &indice, int papel) const override;
    Qt::ItemFlags flags(const QModelIndex &indice) const override;
    bool setData(const QModelIndex &indice, const QVariant &valor, int papel) override;

private:
    void aposAlterar();
    GradeManutencao &m_grade;
};

// The fields of a list of filters: an edit per filter, or a drop-down list for one of choices.
// `alterado` tells of every change (keystroke or choice).
class CamposFiltro : public QWidget {
    Q_OBJECT
public:
    CamposFiltro(const QList<FiltroGrade> &filtros, ConexaoFirebird &conexao, QWidget *pai = nullptr);
    ValoresFiltro valores() const;
    QWidget *campo(const QString &nome) const { return m_campos.value(nome); }
    void definir(const QString &nome, const QString &texto);

signals:
    void alterado();

private:
    QWidget *criarCampo(const FiltroGrade &filtro, ConexaoFirebird &conexao);
    QHash<QString, QWidget *> m_campos;
};
