/*
 * A dialog that picks the month up to which sequences are locked: the combo holds "Não Utiliza" at
 * index 0 and the months at indexes 1 to 12, so an index is also a month number. On show, the
 * stored lock (lerTravaDiario, turned into an index by mesDaTrava) selects the entry. Confirm
 * hands the chosen index, lerMexer, the pedirChave callback and today's date to confirmarTrava,
 * which decides what to ask. Both steps run inside protegido.
 */
#include "sequences/screens/TFrmTrava.h"

#include "core/screens/ErroPadrao.h"
#include "core/screens/TituloJanela.h"
#include "sequences/AberturaSequencias.h"
#include "sequences/Trava.h"
#include "sequences/screens/TFrmSenhaTrava.h"

#include <QComboBox>
#include <QDate>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QStringList mesesTrava = {
    QStringLiteral("Não Utiliza"),   QStringLiteral("01 - Janeiro"),  QStringLiteral("02 - Fevereiro"),
    QStringLiteral("03 - Março "),   QStringLiteral("04 - Abril"),    QStringLiteral("05 - Maio "),
    QStringLiteral("06 - Junho"),    QStringLiteral("07 - Julho "),   QStringLiteral("08 -  Agosto"),
    QStringLiteral("09 - Setembro "), QStringLiteral("10 - Outubro "), QStringLiteral("11 - Novembro "),
    QStringLiteral("12 - Dezembro")};

// Answers nothing when the dialog ends any way other than Accepted (Cancel or closing the window),
// otherwise the key typed into it.
std::optional<QString> pedirChaveNaJanela(int desafio, QWidget *pai)
{
    TFrmSenhaTrava senha(desafio, pai);
    if (senha.exec() != QDialog::Accepted)
        return std::nullopt;
    return senha.chave();
}

} // namespace

TFrmTrava::TFrmTrava(QWidget *pai)
    : QDialog(pai), cbMes(new QComboBox(this)), BtnConfirmar(new QPushButton(QStringLiteral("&Confirmar"), this)),
      BtnFechar(new QPushButton(QStringLiteral("Fechar"), this))
{
    setObjectName(QStringLiteral("FrmTrava"));
    setWindowTitle(QStringLiteral("Trava Atualização de Sequências"));
    // The default opens the release dialog as a child of this window; replacing pedirChave skips
    // the dialog entirely.
    pedirChave = [this](int desafio) { return pedirChaveNaJanela(desafio, this); };
    cbMes->addItems(mesesTrava);
    connect(BtnConfirmar, &QPushButton::clicked, this, [this] { protegido([this] { BtnConfirmarClick(); }); });
    connect(BtnFechar, &QPushButton::clicked, this, &QDialog::reject);
    auto *botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(BtnConfirmar);
    botoes->addWidget(BtnFechar);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Mês de Referência para Trava"), this));
    layout->addWidget(cbMes);
    layout->addLayout(botoes);
    acomodarTitulo(*this);
}

void TFrmTrava::showEvent(QShowEvent *evento)
{
    // The base event runs first; the combo is then set from the stored lock each time the window
    // is shown, not only the first time.
    QDialog::showEvent(evento);
    protegido([this] { FormShow(); });
}

void TFrmTrava::FormShow() { cbMes->setCurrentIndex(mesDaTrava(lerTravaDiario())); }

void TFrmTrava::BtnConfirmarClick()
{
    // Index 0 means no lock, and 1 to 12 mean January to December.
    confirmarTrava(cbMes->currentIndex(), lerMexer(), pedirChave, QDate::currentDate());
}
