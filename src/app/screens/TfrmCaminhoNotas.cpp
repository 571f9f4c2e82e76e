/*
 * Dialog that edits one VORN.INI value: the path of the program used to view generated files. Each
 * time the dialog shows it reloads the stored value. The "..." button lets the user pick a file
 * into the field. Salvar writes the field and reports success without closing the dialog. Every
 * handler runs under protegido, so a failure is reported and the dialog stays open.
 */
#include "app/screens/TfrmCaminhoNotas.h"

#include "core/Interacao.h"
#include "core/config/VornIni.h"
#include "core/screens/BarraGrupos.h"
#include "core/screens/ErroPadrao.h"
#include "core/screens/TituloJanela.h"

#include <QFileDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// The same section and key are used for reading in FormShow and writing in btnOKClick.
const QString SECAO = QStringLiteral("VARQUEL2013");
const QString CHAVE = QStringLiteral("BLOCO_NOTAS");

} // namespace

TfrmCaminhoNotas::TfrmCaminhoNotas(QWidget *pai)
    : QDialog(pai), edCaminho(new QLineEdit), btnAbrir(new QPushButton(QStringLiteral("..."))),
      btnOK(new QPushButton(QStringLiteral("&Salvar")))
{
    setObjectName(QStringLiteral("frmCaminhoNotas"));
    setWindowTitle(QStringLiteral("  Selecione o Aplicativo de Edição de Texto para Visualizar os Arquivos"));
    edCaminho->setObjectName(QStringLiteral("edCaminho"));
    btnAbrir->setObjectName(QStringLiteral("btnAbrir"));
    btnOK->setObjectName(QStringLiteral("btnOK"));
    auto *instrucao = new QLabel(quebrasDeLinha(
        QStringLiteral("Selecione o Caminho do Aplicativo para Visualizar o Conteúdo do Arquivo Gerado,") + QChar(u'\r')
        + QStringLiteral("para visualizar o arquivo basta dar um duplo clique no arquivo desejado") + QChar(u'\r')
        + QChar(u'\r') + QStringLiteral("Ex: C:\\windows\\notepad.exe")));
    auto *grupo = new QGroupBox(QStringLiteral(" Salvo Arquivos em: "));
    auto *linha = new QHBoxLayout(grupo);
    linha->addWidget(edCaminho, 1);
    linha->addWidget(btnAbrir);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(instrucao);
    layout->addWidget(grupo);
    layout->addWidget(btnOK, 0, Qt::AlignRight);
    acomodarTitulo(*this);
    // At least 560 points wide, and only as tall as the layout needs.
    resize(qMax(560, minimumWidth()), minimumSizeHint().height());
    connect(btnAbrir, &QPushButton::clicked, this, [this] { protegido([this] { btnAbrirClick(); }); });
    connect(btnOK, &QPushButton::clicked, this, [this] { protegido([this] { btnOKClick(); }); });
}

void TfrmCaminhoNotas::showEvent(QShowEvent *evento)
{
    QDialog::showEvent(evento);
    // Runs on every show, so reopening the dialog discards unsaved edits and shows the stored
    // path.
    protegido([this] { FormShow(); });
}

void TfrmCaminhoNotas::FormShow() { edCaminho->setText(lerVornIni(SECAO, CHAVE)); }

// Programs on this system carry no extension, so the filter offers every file.
void TfrmCaminhoNotas::btnAbrirClick()
{
    // Browsing starts from the path currently in the field.
    const QString arquivo = QFileDialog::getOpenFileName(this, windowTitle().trimmed(), edCaminho->text(),
                                                         QStringLiteral("Aplicativos (*)"));
    // A cancelled file dialog returns an empty name, which leaves the field unchanged.
    if (!arquivo.isEmpty())
        edCaminho->setText(arquivo);
}

// Stored as typed: the generator checks that the program exists when it uses it.
void TfrmCaminhoNotas::btnOKClick()
{
    // The dialog stays open after saving; the user closes it.
    gravarVornIni(SECAO, CHAVE, edCaminho->text());
    interacao().mensagem(QStringLiteral("Varquel 2014"), QStringLiteral("Parâmetro Salvo Com Sucesso!"), Icone::Nenhum);
}
