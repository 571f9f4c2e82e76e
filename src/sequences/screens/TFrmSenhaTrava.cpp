/*
 * Builds the release dialog of the lock. The challenge is fixed at construction, while the date
 * label is set again at each show. After exec the opener reads the typed text through chave(),
 * which checks nothing.
 */
#include "sequences/screens/TFrmSenhaTrava.h"

#include "core/screens/TituloJanela.h"

#include <QDate>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TFrmSenhaTrava::TFrmSenhaTrava(int desafio, QWidget *pai)
    : QDialog(pai), LblId(new QLabel(this)), EdtChave(new QLineEdit(this)), LblData(new QLabel(this))
{
    setWindowTitle(QStringLiteral("Liberação da Trava de Sequências"));
    LblId->setText(QStringLiteral("ID de Liberação da Trava de Sequências: ") + QString::number(desafio));
    // Password echo hides the key while it is typed.
    EdtChave->setEchoMode(QLineEdit::Password);
    // Letters are kept in upper case as they are typed.
    connect(EdtChave, &QLineEdit::textEdited, this, [this](const QString &texto) {
        // textEdited fires only on user edits, so the setText below does not call this handler
        // again. The cursor is saved because setText moves it to the end.
        const int cursor = EdtChave->cursorPosition();
        EdtChave->setText(texto.toUpper());
        EdtChave->setCursorPosition(cursor);
    });
    auto *liberar = new QPushButton(QStringLiteral("Liberar"), this);
    auto *cancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    liberar->setObjectName(QStringLiteral("BtnLiberar"));
    cancelar->setObjectName(QStringLiteral("BtnCancelar"));
    connect(liberar, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancelar, &QPushButton::clicked, this, &QDialog::reject);
    auto *botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(liberar);
    botoes->addWidget(cancelar);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(LblId);
    layout->addWidget(new QLabel(QStringLiteral("Chave de Liberação da Trava SIM AM"), this));
    layout->addWidget(EdtChave);
    layout->addWidget(LblData);
    layout->addWidget(new QLabel(
        QStringLiteral("Maiores dúvidas, por favor, entre em contato com seu representante ou Suporte Morvane!!!"), this));
    layout->addLayout(botoes);
    acomodarTitulo(*this);
}

QString TFrmSenhaTrava::chave() const { return EdtChave->text(); }

void TFrmSenhaTrava::showEvent(QShowEvent *evento)
{
    // Set at each show rather than at construction, so the label always shows the date of the
    // latest showing.
    LblData->setText(QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
    QDialog::showEvent(evento);
}
