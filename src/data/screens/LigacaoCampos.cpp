/*
 * Keeps a list of control and field pairs. carregar fills each control from the current row and
 * remembers the text shown, and gravar later writes back only the controls whose text differs from
 * it. carregar must run before gravar for that comparison to mean anything.
 */
#include "data/screens/LigacaoCampos.h"

#include "data/dataset/ClientDataSet.h"

#include <QComboBox>
#include <QLineEdit>

void LigacaoCampos::ligar(QWidget *controle, const QString &campo)
{
    ligacoes.append({controle, campo, {}});
}

void LigacaoCampos::carregar(const ClientDataSet &cds)
{
    for (Ligacao &l : ligacoes) {
        const Campo campo = cds.ativo() ? cds.procurarCampo(l.campo) : Campo();
        // An inactive dataset, a missing field or an empty dataset all show an empty text.
        l.mostrado = campo.valido() && !cds.vazio() ? campo.comoTexto() : QString();
        mostrar(l.controle, l.mostrado);
    }
}

void LigacaoCampos::gravar(ClientDataSet &cds) const
{
    for (const Ligacao &l : ligacoes) {
        const QString atual = texto(l.controle);
        if (atual == l.mostrado)
            continue;
        const Campo campo = cds.campo(l.campo);
        if (atual.trimmed().isEmpty())
            campo.limpar();
        else
            campo.definir(Valor(atual));
    }
}

QString LigacaoCampos::texto(const QWidget *controle)
{
    if (const auto *edit = qobject_cast<const QLineEdit *>(controle))
        return edit->text();
    if (const auto *combo = qobject_cast<const QComboBox *>(controle))
        return combo->currentText();
    return {};
}

void LigacaoCampos::mostrar(QWidget *controle, const QString &texto)
{
    if (auto *edit = qobject_cast<QLineEdit *>(controle)) {
        edit->setText(texto);
        edit->setCursorPosition(0);
    } else if (auto *combo = qobject_cast<QComboBox *>(controle)) {
        // A text not in the list gives index -1, leaving no item selected; an editable combo still
        // shows the text.
        combo->setCurrentIndex(combo->findText(texto));
        if (combo->isEditable())
            combo->setEditText(texto);
    }
}
