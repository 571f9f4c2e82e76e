/*
 * A dialog that edits the daily-allowance laws file as a plain table. FormShow creates an empty
 * file if none exists, then carregar reads the file into a ClientDataSet, and mostrar adds one row
 * per entry, with list columns shown as combo boxes. Edits set m_alterado. Salvar checks the
 * current row's types, converts the grid back with lerGrade and rewrites the whole file. Cancelar
 * and closing ask before discarding unsaved edits. The event filter turns Delete and Down into row
 * removal and row addition.
 */
#include "registries/screens/TFrmLeiDiarias.h"

#include "core/Erro.h"
#include "core/Interacao.h"
#include "core/screens/ErroPadrao.h"
#include "core/screens/TituloJanela.h"
#include "registries/screens/ControlesCadastro.h"
#include "data/arquivos/LeiDiarias.h"

#include <QComboBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// The grid's columns: field, title, and the choices of a list column.
struct ColunaDiaria {
    // The field's name in the file; lerGrade and mostrar read columns in the order of colunas().
    const char *campo;
    const char *titulo;
    // When set, the column is shown as a combo box holding a blank first item followed by these
    // choices.
    const QStringList *opcoes = nullptr;
};

const QList<ColunaDiaria> &colunas()
{
    // Built once. The positions matter: BtnSalvarClick reads columns 6 and 7, TipoDocumento and
    // TipoLei, by index.
    static const QList<ColunaDiaria> c{
        {"Lei", "Número da Lei"},          {"AnoLei", "Ano da Lei"},
        {"Data", "Data da Lei"},           {"DataPubLei", "Data de Publicação da Lei"},
        {"NumeroAto", "Número do Ato"},    {"AnoAto", "Ano do Ato"},
        {"TipoDocumento", "Tipo de Documento", &leidiarias::tiposDocumento()},
        {"TipoLei", "Tipo da Lei", &leidiarias::tiposLei()},
    };
    return c;
}

bool ehData(const char *campo)
{
    // Only the two date fields are cut to ten characters on display and parsed as dates on save.
    return qstrcmp(campo, "Data") == 0 || qstrcmp(campo, "DataPubLei") == 0;
}


} // namespace

TFrmLeiDiarias::TFrmLeiDiarias(QWidget *pai)
    : QDialog(pai), Grade(new QTableWidget), BtnIncluir(botaoCadastro("&Incluir", "BtnIncluir")),
      BtnSalvar(botaoCadastro("&Salvar", "BtnSalvar")), BtnCancelar(botaoCadastro("Cancela&r", "BtnCancelar")),
      BtnSair(botaoCadastro("Sair (Esc)", "BtnSair"))
{
    setObjectName(QStringLiteral("FrmLeiDiarias"));
    setWindowTitle(QStringLiteral("  Cadastro de Lei de Diárias"));
    Grade->setObjectName(QStringLiteral("DBGrid1"));
    Grade->setColumnCount(int(colunas().size()));
    QStringList titulos;
    for (const ColunaDiaria &c : colunas())
        titulos << QString::fromUtf8(c.titulo);
    Grade->setHorizontalHeaderLabels(titulos);
    Grade->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    Grade->installEventFilter(this);
    // Only the user's edits count as changes, because mostrar and acrescentarLinha fill cells
    // under a QSignalBlocker.
    connect(Grade, &QTableWidget::itemChanged, this, [this] { m_alterado = true; });

    auto *botoes = new QHBoxLayout;
    botoes->addWidget(BtnIncluir);
    botoes->addStretch(1);
    botoes->addWidget(BtnSalvar);
    botoes->addWidget(BtnCancelar);
    botoes->addWidget(BtnSair);
    connect(BtnIncluir, &QPushButton::clicked, this, [this] { protegido([this] { BtnIncluirClick(); }); });
    connect(BtnSalvar, &QPushButton::clicked, this, [this] { protegido([this] { BtnSalvarClick(); }); });
    connect(BtnCancelar, &QPushButton::clicked, this, [this] { protegido([this] { BtnCancelarClick(); }); });
    connect(BtnSair, &QPushButton::clicked, this, &TFrmLeiDiarias::reject);
    auto *coluna = new QVBoxLayout(this);
    coluna->addWidget(Grade, 1);
    coluna->addLayout(botoes);
    resize(1100, 480);
    acomodarTitulo(*this);
}

void TFrmLeiDiarias::showEvent(QShowEvent *evento)
{
    QDialog::showEvent(evento);
    if (m_aberta)
        return;
    m_aberta = true;
    protegido([this] { FormShow(); });
}

// The first time, the file is made with no entries.
void TFrmLeiDiarias::FormShow()
{
    m_arquivo = leidiarias::caminho();
    if (!QFileInfo::exists(m_arquivo)) {
        ClientDataSet vazia;
        leidiarias::criar(vazia);
        leidiarias::salvar(vazia, m_arquivo);
    }
    carregar();
}

void TFrmLeiDiarias::carregar()
{
    // m_lido is cleared and Salvar disabled before the read. If leidiarias::carregar throws, both
    // stay that way, so the unread file cannot be overwritten from an empty grid.
    m_lido = false;
    BtnSalvar->setEnabled(false);
    Grade->setRowCount(0);
    ClientDataSet lista;
    leidiarias::carregar(lista, m_arquivo);  // a damaged file stops here: it stays as it is
    mostrar(lista);
    m_lido = true;
    BtnSalvar->setEnabled(true);
}

void TFrmLeiDiarias::mostrar(ClientDataSet &lista)
{
    const QSignalBlocker semAvisos(Grade);
    Grade->setRowCount(0);
    for (lista.primeiro(); !lista.eof(); lista.proximo()) {
        QStringList valores;
        for (const ColunaDiaria &c : colunas())
            valores << lista.campo(QString::fromLatin1(c.campo)).comoTexto().left(ehData(c.campo) ? 10 : -1);
        acrescentarLinha(valores);
    }
    // After a fresh fill the grid matches the file, so there is nothing unsaved.
    m_alterado = false;
}

void TFrmLeiDiarias::acrescentarLinha(const QStringList &valores)
{
    const QSignalBlocker semAvisos(Grade);
    const int linha = Grade->rowCount();
    Grade->insertRow(linha);
    for (int c = 0; c < colunas().size(); ++c) {
        const QString valor = valores.value(c);
        if (const QStringList *opcoes = colunas()[c].opcoes) {
            auto *lista = new QComboBox;
            lista->addItem(QString());
            lista->addItems(*opcoes);
            // A value missing from the choices (findText gives -1) falls back to the blank item.
            // The signal is connected after the index is set, so the initial choice does not count
            // as a change.
            lista->setCurrentIndex(qMax(0, lista->findText(valor)));
            connect(lista, &QComboBox::currentIndexChanged, this, [this] { m_alterado = true; });
            Grade->setCellWidget(linha, c, lista);
        } else {
            Grade->setItem(linha, c, new QTableWidgetItem(valor));
        }
    }
}

void TFrmLeiDiarias::BtnIncluirClick()
{
    acrescentarLinha({});
    m_alterado = true;
    // Row and focus move to the new row's first cell so typing can start at once.
    Grade->setCurrentCell(Grade->rowCount() - 1, 0);
    Grade->setFocus();
}

// The entries of the grid as a list of the file; false (the user told) when a date is not one.
bool TFrmLeiDiarias::lerGrade(ClientDataSet &lista)
{
    leidiarias::criar(lista);
    for (int linha = 0; linha < Grade->rowCount(); ++linha) {
        Valores valores;
        for (int c = 0; c < colunas().size(); ++c) {
            const auto *combo = qobject_cast<const QComboBox *>(Grade->cellWidget(linha, c));
            // Combo cells give their text and plain cells their trimmed text. A cell never typed
            // in has no item and counts as empty.
            const QString texto = combo ? combo->currentText() : (Grade->item(linha, c) ? Grade->item(linha, c)->text().trimmed() : QString());
            // Text fields become NULL when empty and keep their text otherwise. Date fields become
            // NULL when empty or when only the bare mask "/  /" is left, which is what the ehData
            // test in the next line selects.
            if (!ehData(colunas()[c].campo) || texto.isEmpty() || texto == QLatin1String("/  /")) {
                valores.push_back(texto.isEmpty() || ehData(colunas()[c].campo) ? Valor() : Valor(texto));
                continue;
            }
            // A date that does not exist, such as "31/02/2020", stops the read. The cell is made
            // current, the user is told, and nothing is saved.
            const QDate data = QDate::fromString(texto, QStringLiteral("dd/MM/yyyy"));
            if (!data.isValid()) {
                Grade->setCurrentCell(linha, c);
                interacao().mensagem(QStringLiteral("Erro de Digitação"),
                                     QStringLiteral("\"%1\" não é uma data válida (dd/mm/aaaa).").arg(texto), Icone::Erro);
                return false;
            }
            // Dates are written at midnight.
            valores.push_back(QDateTime(data, QTime(0, 0)));
        }
        lista.acrescentarLinha(valores);
    }
    return true;
}

void TFrmLeiDiarias::BtnSalvarClick()
{
    // Nothing is saved unless the file was read, so a damaged file keeps its content.
    if (!m_lido)
        return;
    const int atual = Grade->currentRow();
    if (atual >= 0) {
        // Columns 7 and 6 are TipoLei and TipoDocumento. Only the current row's pair is checked
        // before saving.
        auto texto = [&](int c) { return qobject_cast<QComboBox *>(Grade->cellWidget(atual, c))->currentText(); };
        const QString recusa = leidiarias::recusaDoTipo(texto(7), texto(6));
        if (!recusa.isEmpty()) {
            interacao().mensagem(QStringLiteral("Erro de Digitação"), recusa, Icone::Erro);
            return;
        }
    }
    ClientDataSet lista;
    // lerGrade stops at the first bad date and the file is left untouched.
    if (!lerGrade(lista))
        return;
    // The whole file is rewritten from the grid, so deleted rows disappear from it.
    leidiarias::salvar(lista, m_arquivo);
    m_alterado = false;
    interacao().mensagem(QStringLiteral("OK"), QStringLiteral("Dados Salvos com Sucesso"), Icone::Informacao);
}

bool TFrmLeiDiarias::BtnCancelarClick()
{
    // With nothing unsaved, nothing is asked and true lets reject close the dialog.
    if (!m_alterado)
        return true;
    if (!interacao().perguntaSimNao(QStringLiteral("Deseja Cancelar?"),
                                    QStringLiteral("Deseja realmente cancelar a digitação sem salvar"), Icone::Pergunta))
        return false;
    // Reading the file again drops the edits. A "no" answer returns false so reject keeps the
    // dialog open.
    carregar();
    return true;
}

void TFrmLeiDiarias::excluirLinha()
{
    const int linha = Grade->currentRow();
    if (linha < 0)
        return;
    if (!interacao().perguntaSimNao(QStringLiteral("Deseja Excluir:"), QStringLiteral("Deseja realmente excluir esse registro"),
                                    Icone::Pergunta))
        return;
    // The row leaves only the grid; the file changes on the next "&Salvar".
    Grade->removeRow(linha);
    m_alterado = true;
}

void TFrmLeiDiarias::reject()
{
    bool fechar = true;
    // Esc and "Sair (Esc)" both come here. If BtnCancelarClick throws, fechar keeps its true value
    // and the dialog closes.
    protegido([&] { fechar = BtnCancelarClick(); });
    if (fechar)
        QDialog::reject();
}

bool TFrmLeiDiarias::eventFilter(QObject *objeto, QEvent *evento)
{
    if (objeto == Grade && evento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent *>(evento)->key();
        // Delete is consumed, so it never reaches the cell editor; excluirLinha asks before
        // removing.
        if (tecla == Qt::Key_Delete) {
            protegido([this] { excluirLinha(); });
            return true;
        }
        // Down on the last row adds a row instead of moving; on other rows Down passes through.
        if (tecla == Qt::Key_Down && Grade->currentRow() == Grade->rowCount() - 1) {
            BtnIncluirClick();
            return true;
        }
    }
    return QDialog::eventFilter(objeto, evento);
}
