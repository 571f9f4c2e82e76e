/*
 * Loads every row of PR_PESSOAAM once, in the constructor, then filters that dataset in memory
 * each time the typed text or the chosen criterion changes, rebuilding the grid after each change.
 * The criteria table maps each combo entry to a field and a match mode. Confirming reads TIPODOC
 * and DOC from the current grid row into the chosen pair and accepts the dialog. A grid row index
 * plus one is the dataset record number everywhere here.
 */
#include "registries/screens/TFrmLocPessoaAM.h"

#include "core/screens/ErroPadrao.h"
#include "data/modulo/TDM.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>

namespace {

// Each entry pairs a combo caption with the field it filters and how it matches. The combo is
// filled in array order, so a combo index is also an index into this array.
struct CriterioLocalizar {
    const char *legenda;
    const char *campo;  // empty: no filter
    bool noInicio;      // begins with the text; otherwise contains it
};

// The last entry has an empty caption and field, so choosing it makes filtrar remove the filter
// whatever is typed.
const CriterioLocalizar criterios[] = {
    {"Documento Nº", "DOC", true}, {"Nome", "NOME", false}, {"Endereço", "ENDERECO", false},
    {"CEP", "CEP", true},          {"", "", false},
};

// Field names in grid column order; the header labels set in the constructor must match them in
// count and order.
const QStringList colunas{"TIPODOC", "DOC", "NOME", "ENDERECO", "CEP", "UF"};

} // namespace

TFrmLocPessoaAM::TFrmLocPessoaAM(QWidget *pai)
    : QDialog(pai), CbCampo(new QComboBox), EdtTexto(new QLineEdit), Grade(new QTableWidget)
{
    setObjectName(QStringLiteral("FrmLocPessoaAM"));
    setWindowTitle(QStringLiteral("  Localizar Pessoas"));
    CbCampo->setObjectName(QStringLiteral("CbCampo"));
    EdtTexto->setObjectName(QStringLiteral("EdtTexto"));
    Grade->setObjectName(QStringLiteral("Grade"));
    for (const CriterioLocalizar &c : criterios)
        CbCampo->addItem(QString::fromUtf8(c.legenda));
    Grade->setColumnCount(int(colunas.size()));
    Grade->setHorizontalHeaderLabels({"Tipo Doc.", "Documento", "Nome", "Endereço", "CEP", "UF"});
    Grade->setSelectionBehavior(QAbstractItemView::SelectRows);
    Grade->setSelectionMode(QAbstractItemView::SingleSelection);
    Grade->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Grade->horizontalHeader()->setStretchLastSection(true);
    auto *confirmarBtn = new QPushButton(QStringLiteral("&Confirmar"));
    auto *cancelarBtn = new QPushButton(QStringLiteral("Cancela&r"));
    confirmarBtn->setObjectName(QStringLiteral("BtnConfirmar"));
    cancelarBtn->setObjectName(QStringLiteral("BtnCancelar"));

    auto *criterio = new QHBoxLayout;
    criterio->addWidget(new QLabel(QStringLiteral("Localizar Por")));
    criterio->addWidget(CbCampo);
    criterio->addWidget(EdtTexto, 1);
    auto *botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(confirmarBtn);
    botoes->addWidget(cancelarBtn);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(criterio);
    layout->addWidget(Grade, 1);
    layout->addLayout(botoes);
    resize(900, 520);

    connect(EdtTexto, &QLineEdit::textChanged, this, [this] { filtrar(); });
    connect(CbCampo, &QComboBox::currentIndexChanged, this, [this] { filtrar(); });
    connect(Grade, &QTableWidget::cellDoubleClicked, this, [this] { confirmar(); });
    connect(confirmarBtn, &QPushButton::clicked, this, [this] { confirmar(); });
    connect(cancelarBtn, &QPushButton::clicked, this, &QDialog::reject);

    protegido([this] {
        m_pessoas.abrir(DM().Conexao, QStringLiteral("SELECT * FROM PR_PESSOAAM"));
        preencherGrade();
    });
}

// The filter compares in memory: nothing the user types reaches a statement.
void TFrmLocPessoaAM::filtrar()
{
    // currentIndex is -1 when nothing is selected; qBound turns that into the first criterion
    // instead of reading before the array.
    const CriterioLocalizar &c = criterios[qBound(0, CbCampo->currentIndex(), int(std::size(criterios)) - 1)];
    const QString texto = EdtTexto->text();
    // !*c.campo is true for the empty field name of the last criterion.
    if (texto.isEmpty() || !*c.campo) {
        m_pessoas.removerFiltro();
    } else {
        const QString campo = QString::fromLatin1(c.campo);
        const bool noInicio = c.noInicio;
        // The predicate captures copies rather than the widgets. With "CEP" and "01", rows whose
        // CEP begins with 01 stay; with "Nome" and "silva", any name containing it in any letter
        // case stays.
        m_pessoas.definirFiltro([campo, texto, noInicio](const ClientDataSet &cds) {
            const QString valor = cds.campo(campo).comoTexto();
            return noInicio ? valor.startsWith(texto, Qt::CaseInsensitive) : valor.contains(texto, Qt::CaseInsensitive);
        });
    }
    preencherGrade();
}

void TFrmLocPessoaAM::preencherGrade()
{
    // Blocks the grid's signals while every item is replaced.
    const QSignalBlocker semAvisos(Grade);
    Grade->setRowCount(m_pessoas.quantidadeRegistros());
    // Records count from 1 and grid rows from 0, hence linha - 1.
    for (int linha = 1; linha <= m_pessoas.quantidadeRegistros(); ++linha)
        for (int c = 0; c < colunas.size(); ++c)
            Grade->setItem(linha - 1, c,
                           new QTableWidgetItem(m_pessoas.textoEm(linha, m_pessoas.indiceCampo(colunas[c]))));
    if (Grade->rowCount() > 0)
        Grade->selectRow(0);
}

void TFrmLocPessoaAM::confirmar()
{
    // With no current row currentRow is -1, giving 0, which the range check rejects.
    const int linha = Grade->currentRow() + 1;
    if (linha < 1 || linha > m_pessoas.quantidadeRegistros())
        return;
    m_escolhida = std::make_pair(int(m_pessoas.valorEm(linha, m_pessoas.indiceCampo("TIPODOC")).comoInteiro()),
                                 m_pessoas.textoEm(linha, m_pessoas.indiceCampo("DOC")));
    accept();
}
