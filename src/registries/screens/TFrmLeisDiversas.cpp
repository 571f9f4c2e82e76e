/*
 * A dialog that maintains CAD_LEISDIVERSAS through the dataset m_leis. A read-only grid lists the
 * records, and the form below shows the current one. In Navegando mode the grid and navigation are
 * enabled and the fields are not; Incluindo and Alterando reverse this. Confirmar validates,
 * appends or edits in m_leis, copies the fields, posts, and writes through gravarNoTD. reabrir
 * then queries again and keeps the position. m_leis record numbers are 1-based while grid rows are
 * 0-based, so record n is row n - 1.
 */
#include "registries/screens/TFrmLeisDiversas.h"

#include "core/Interacao.h"
#include "core/screens/ErroPadrao.h"
#include "core/screens/TituloJanela.h"
#include "data/modulo/TDM.h"
#include "registries/comum/GravacaoCadastro.h"
#include "registries/leis/LeisDiversas.h"
#include "registries/screens/ControlesCadastro.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Field name and column title. preencherGrade looks each field up by name.
const QList<QPair<QString, QString>> colunasGrade{
    {"CODLEI", "Código"},         {"LEI", "Lei/Ato"},       {"DTLEI", "Data da Lei/Ato"}, {"ANOLEI", "Ano"},
    {"ANOINI", "Ano Inicial"},    {"MODULO", "Escopo"},     {"TIPO_ANEXO", "Tipo de Documento"},
    {"DESCR_ANEXO", "Descrição do Anexo da Lei/Ato"},
};

// Each pair is the shown text and the data value; mostrarLei finds an option by its data, and
// gravarCampos writes the data.
QComboBox *lista(const QString &nome, const QList<QPair<QString, QString>> &opcoes)
{
    auto *c = new QComboBox;
    c->setObjectName(nome);
    for (const auto &[texto, valor] : opcoes)
        c->addItem(texto, valor);
    return c;
}

// A date typed in a masked field ("  /  /    " when empty): NULL unless it is a day.
Valor dataDigitada(const QString &texto)
{
    // For example, an empty mask "  /  /    " trims to "/  /" and becomes NULL. An impossible day
    // such as "31/02/2020" also becomes NULL without any message.
    const QDate d = QDate::fromString(texto.trimmed(), QStringLiteral("dd/MM/yyyy"));
    return d.isValid() ? Valor(d) : Valor();
}

Valor textoOuNulo(const QString &texto)
{
    // Whitespace-only text becomes NULL; any other text is stored trimmed.
    return texto.trimmed().isEmpty() ? Valor() : Valor(texto.trimmed());
}

} // namespace

TFrmLeisDiversas::TFrmLeisDiversas(QWidget *pai)
    : QDialog(pai), Grade(new QTableWidget), EdtLei(campoCadastro("EdtLei")), EdtDtLei(campoCadastro("EdtDtLei", "99/99/9999")),
      EdtAnoLei(campoCadastro("EdtAnoLei", "9999")), EdtDtPub(campoCadastro("EdtDtPub", "99/99/9999")), EdtAnoIni(campoCadastro("EdtAnoIni", "9999")),
      EdtDtEnvio(campoCadastro("EdtDtEnvio", "99/99/9999")), EdtDtAprov(campoCadastro("EdtDtAprov", "99/99/9999")),
      EdtVeicPub(campoCadastro("EdtVeicPub")), EdtDescrAnexo(campoCadastro("EdtDescrAnexo")), MemoJustifica(new QPlainTextEdit),
      CbModulo(lista("CbModulo", escoposLeisDiversas())), CbTipoAnexo(lista("CbTipoAnexo", tiposDocumentoLeisDiversas())),
      BtnIncluir(botaoCadastro("&Incluir", "BtnIncluir")), BtnAlterar(botaoCadastro("&Alterar", "BtnAlterar")),
      BtnExcluir(botaoCadastro("&Excluir", "BtnExcluir")), BtnPrimeiro(botaoCadastro("|<", "BtnPrimeiro")),
      BtnAnterior(botaoCadastro("<", "BtnAnterior")), BtnProximo(botaoCadastro(">", "BtnProximo")), BtnUltimo(botaoCadastro(">|", "BtnUltimo")),
      BtnConfirmar(botaoCadastro("&Confirmar", "BtnConfirmar")), BtnFechar(botaoCadastro("Fecha&r", "BtnFechar"))
{
    setObjectName(QStringLiteral("FrmLeisDiversas"));
    setWindowTitle(QStringLiteral("  CADASTRO DE DOCUMENTOS DIVERSOS DO VORN"));
    MemoJustifica->setObjectName(QStringLiteral("MemoJustifica"));
    Grade->setObjectName(QStringLiteral("DBGrid1"));
    Grade->setColumnCount(int(colunasGrade.size()));
    QStringList titulos;
    for (const auto &c : colunasGrade)
        titulos << c.second;
    Grade->setHorizontalHeaderLabels(titulos);
    Grade->setSelectionBehavior(QAbstractItemView::SelectRows);
    Grade->setSelectionMode(QAbstractItemView::SingleSelection);
    Grade->setEditTriggers(QAbstractItemView::NoEditTriggers);
    connect(Grade, &QTableWidget::currentCellChanged, this, [this](int linha) {
        // A grid row change moves m_leis only when it is safe. That means outside editing, once
        // the dataset is open, and only for a row that exists.
        if (linha >= 0 && !emEdicao() && m_leis.ativo() && linha < m_leis.quantidadeRegistros()) {
            m_leis.irPara(linha + 1);
            mostrarLei();
        }
    });
    auto *coluna = new QVBoxLayout(this);
    coluna->addWidget(Grade, 1);
    coluna->addWidget(criarCampos());
    coluna->addWidget(criarBotoes());
    resize(1000, 680);
    acomodarTitulo(*this);
}

QWidget *TFrmLeisDiversas::criarCampos()
{
    // Typed text becomes upper case as it is entered. textEdited is not emitted by setText, so
    // this does not loop.
    for (QLineEdit *e : {EdtLei, EdtVeicPub})
        connect(e, &QLineEdit::textEdited, e, [e](const QString &t) { e->setText(t.toUpper()); });
    for (QWidget *w : camposDeDados())
        if (w != MemoJustifica)
            w->installEventFilter(this);
    MemoJustifica->setMaximumHeight(70);
    auto *painel = new QWidget;
    auto *h = new QHBoxLayout(painel);
    h->setContentsMargins(0, 0, 0, 0);
    auto *esquerda = new QFormLayout;
    esquerda->addRow(QStringLiteral("Lei/Ato"), EdtLei);
    esquerda->addRow(QStringLiteral("Data da Lei/Ato"), EdtDtLei);
    esquerda->addRow(QStringLiteral("Ano da Lei/Ato"), EdtAnoLei);
    esquerda->addRow(QStringLiteral("Data de Publicação"), EdtDtPub);
    esquerda->addRow(QStringLiteral("Ano Inicial"), EdtAnoIni);
    esquerda->addRow(QStringLiteral("Data Envio Legisl."), EdtDtEnvio);
    esquerda->addRow(QStringLiteral("Data Aprov.Legisl."), EdtDtAprov);
    auto *direita = new QFormLayout;
    direita->addRow(QStringLiteral("Veículo de Publicação"), EdtVeicPub);
    direita->addRow(QStringLiteral("Tipos de Escopo"), CbModulo);
    direita->addRow(QStringLiteral("Tipo de Documento"), CbTipoAnexo);
    direita->addRow(QStringLiteral("Descrição do Anexo da Lei/Ato"), EdtDescrAnexo);
    direita->addRow(QStringLiteral("Justificativa"), MemoJustifica);
    h->addLayout(esquerda, 1);
    h->addLayout(direita, 2);
    return painel;
}

QWidget *TFrmLeisDiversas::criarBotoes()
{
    auto *painel = new QWidget;
    auto *h = new QHBoxLayout(painel);
    h->setContentsMargins(0, 0, 0, 0);
    const QList<QPair<QPushButton *, void (TFrmLeisDiversas::*)()>> acoes{
        {BtnIncluir, &TFrmLeisDiversas::BtnIncluirClick},
        {BtnAlterar, &TFrmLeisDiversas::BtnAlterarClick},
        {BtnExcluir, &TFrmLeisDiversas::BtnExcluirClick},
    };
    for (const auto &[b, acao] : acoes) {
        h->addWidget(b);
        connect(b, &QPushButton::clicked, this, [this, acao = acao] { protegido([&] { (this->*acao)(); }); });
    }
    h->addStretch(1);
    const QList<QPair<QPushButton *, std::function<int()>>> navegacao{
        {BtnPrimeiro, [] { return 1; }},
        {BtnAnterior, [this] { return m_leis.numeroRegistro() - 1; }},
        {BtnProximo, [this] { return m_leis.numeroRegistro() + 1; }},
        {BtnUltimo, [this] { return m_leis.quantidadeRegistros(); }},
    };
    for (const auto &[b, destino] : navegacao) {
        h->addWidget(b);
        connect(b, &QPushButton::clicked, this, [this, destino = destino] { protegido([&] { irPara(destino()); }); });
    }
    h->addStretch(1);
    h->addWidget(BtnConfirmar);
    h->addWidget(BtnFechar);
    connect(BtnConfirmar, &QPushButton::clicked, this, [this] { protegido([this] { BtnConfirmarClick(); }); });
    connect(BtnFechar, &QPushButton::clicked, this, [this] { protegido([this] { BtnFecharClick(); }); });
    return painel;
}

QList<QWidget *> TFrmLeisDiversas::camposDeDados() const
{
    return {EdtLei, EdtDtLei, EdtAnoLei, EdtDtPub, EdtAnoIni, EdtDtEnvio, EdtDtAprov, EdtVeicPub,
            CbModulo, CbTipoAnexo, EdtDescrAnexo, MemoJustifica};
}

void TFrmLeisDiversas::showEvent(QShowEvent *evento)
{
    QDialog::showEvent(evento);
    if (m_aberta)
        return;
    m_aberta = true;
    protegido([this] { FormShow(); });
}

void TFrmLeisDiversas::FormShow()
{
    reabrir();
}

void TFrmLeisDiversas::reabrir()
{
    // The position is saved before the query runs again. Before the first open, the position is 1.
    const int atual = m_leis.ativo() ? m_leis.numeroRegistro() : 1;
    m_leis.abrir(DM().Conexao, QStringLiteral("SELECT * FROM CAD_LEISDIVERSAS ORDER BY CODLEI"));
    habilitar(Modo::Navegando);
    preencherGrade();
    // The position is clamped to the new count. For example, record 7 after a deletion that leaves
    // 6 goes to 6. An empty table gives irPara(1), which fails the range check and clears the
    // fields.
    irPara(qBound(1, atual, qMax(1, m_leis.quantidadeRegistros())));
}

void TFrmLeisDiversas::preencherGrade()
{
    const QSignalBlocker semAvisos(Grade);
    // Row linha - 1 shows record linha; every cell is looked up by field name.
    Grade->setRowCount(m_leis.quantidadeRegistros());
    for (int linha = 1; linha <= m_leis.quantidadeRegistros(); ++linha)
        for (int c = 0; c < colunasGrade.size(); ++c)
            Grade->setItem(linha - 1, c,
                           new QTableWidgetItem(m_leis.textoEm(linha, m_leis.indiceCampo(colunasGrade[c].first))));
}

void TFrmLeisDiversas::irPara(int linha)
{
    // Out-of-range requests are ignored, such as "<" on record 1 asking for 0. Requests made while
    // editing are ignored too.
    if (emEdicao() || linha < 1 || linha > m_leis.quantidadeRegistros()) {
        if (m_leis.vazio())
            mostrarLei();
        return;
    }
    m_leis.irPara(linha);
    {
        // Without the blocker, selectRow would fire currentCellChanged and show the record a
        // second time.
        const QSignalBlocker semAvisos(Grade);
        Grade->selectRow(linha - 1);
    }
    mostrarLei();
}

void TFrmLeisDiversas::mostrarLei()
{
    const bool temLinha = !m_leis.vazio();
    // With no record, every field is left blank.
    auto texto = [&](const char *campo) { return temLinha ? m_leis.campo(campo).comoTexto() : QString(); };
    auto data = [&](const char *campo) { return texto(campo).left(10); };
    EdtLei->setText(texto("LEI"));
    EdtDtLei->setText(data("DTLEI"));
    EdtAnoLei->setText(texto("ANOLEI"));
    EdtDtPub->setText(data("DTPUB"));
    EdtAnoIni->setText(texto("ANOINI"));
    EdtDtEnvio->setText(data("DTENVIO"));
    EdtDtAprov->setText(data("DTAPROV"));
    EdtVeicPub->setText(texto("VEICPUB"));
    EdtDescrAnexo->setText(texto("DESCR_ANEXO"));
    MemoJustifica->setPlainText(texto("JUSTIFICA"));
    // The option is matched by its stored value; an unknown value selects the first option.
    CbModulo->setCurrentIndex(qMax(0, CbModulo->findData(texto("MODULO").trimmed())));
    CbTipoAnexo->setCurrentIndex(qMax(0, CbTipoAnexo->findData(texto("TIPO_ANEXO").trimmed())));
}

void TFrmLeisDiversas::habilitar(Modo modo)
{
    m_modo = modo;
    // Incluindo and Alterando both enable the fields; only BtnConfirmarClick tells them apart.
    const bool editar = modo != Modo::Navegando;
    for (QWidget *w : camposDeDados())
        w->setEnabled(editar);
    for (QPushButton *b : {BtnIncluir, BtnAlterar, BtnExcluir, BtnPrimeiro, BtnAnterior, BtnProximo, BtnUltimo})
        b->setEnabled(!editar);
    BtnConfirmar->setEnabled(editar);
    Grade->setEnabled(!editar);
    // Fechar doubles as cancel while editing; BtnFecharClick chooses between the two by emEdicao.
    BtnFechar->setText(editar ? QStringLiteral("Cancela&r") : QStringLiteral("Fecha&r"));
}

void TFrmLeisDiversas::BtnIncluirClick()
{
    habilitar(Modo::Incluindo);
    // Including only clears the form. m_leis is not touched until "&Confirmar".
    for (QLineEdit *e : {EdtLei, EdtDtLei, EdtAnoLei, EdtDtPub, EdtAnoIni, EdtDtEnvio, EdtDtAprov, EdtVeicPub, EdtDescrAnexo})
        e->clear();
    MemoJustifica->clear();
    CbModulo->setCurrentIndex(0);
    CbTipoAnexo->setCurrentIndex(0);
    EdtLei->setFocus();
}

void TFrmLeisDiversas::BtnAlterarClick()
{
    if (m_leis.vazio()) {
        interacao().mensagem(QStringLiteral("Atenção"), QStringLiteral("Não há Registros para Alterar!"), Icone::Aviso);
        return;
    }
    habilitar(Modo::Alterando);
    EdtLei->setFocus();
}

void TFrmLeisDiversas::gravarCampos()
{
    m_leis.campo("LEI").definir(textoOuNulo(EdtLei->text().toUpper()));
    m_leis.campo("DTLEI").definir(dataDigitada(EdtDtLei->text()));
    m_leis.campo("ANOLEI").definir(textoOuNulo(EdtAnoLei->text()));
    m_leis.campo("DTPUB").definir(dataDigitada(EdtDtPub->text()));
    m_leis.campo("ANOINI").definir(textoOuNulo(EdtAnoIni->text()));
    // ANOFIM is always written as "0000".
    m_leis.campo("ANOFIM").definir(QStringLiteral("0000"));
    m_leis.campo("DTENVIO").definir(dataDigitada(EdtDtEnvio->text()));
    m_leis.campo("DTAPROV").definir(dataDigitada(EdtDtAprov->text()));
    m_leis.campo("VEICPUB").definir(textoOuNulo(EdtVeicPub->text().toUpper()));
    m_leis.campo("JUSTIFICA").definir(textoOuNulo(MemoJustifica->toPlainText()));
    m_leis.campo("MODULO").definir(textoOuNulo(CbModulo->currentData().toString()));
    m_leis.campo("DESCR_ANEXO").definir(textoOuNulo(EdtDescrAnexo->text()));
    const QString tipo = CbTipoAnexo->currentData().toString();
    // TIPO_ANEXO is stored as the integer of the option's data, or NULL when the data is empty.
    m_leis.campo("TIPO_ANEXO").definir(tipo.isEmpty() ? Valor() : Valor(tipo.toInt()));
}

// What was typed stays on screen when the database refuses it, so it can be corrected.
void TFrmLeisDiversas::BtnConfirmarClick()
{
    // validarLeiDiversa names the empty required field among Lei, DataLei and Justificativa. Focus
    // moves there and nothing is written.
    const CampoLeiDiversa vazio =
        validarLeiDiversa({EdtLei->text(), EdtDtLei->text(), MemoJustifica->toPlainText()});
    if (vazio != CampoLeiDiversa::Nenhum) {
        (vazio == CampoLeiDiversa::Lei ? static_cast<QWidget *>(EdtLei)
         : vazio == CampoLeiDiversa::DataLei ? static_cast<QWidget *>(EdtDtLei)
                                               : static_cast<QWidget *>(MemoJustifica))
            ->setFocus();
        return;
    }
    const bool nova = m_modo == Modo::Incluindo;
    if (nova) {
        // A new record is appended and gets its CODLEI from proximoCODLEI before the other fields
        // are copied.
        m_leis.acrescentar();
        m_leis.campo("CODLEI").definir(proximoCODLEI(DM().Conexao));
    } else {
        m_leis.editar();
    }
    gravarCampos();
    m_leis.gravar();
    // gravar posts to m_leis and gravarNoTD writes to the database. On refusal, the post is undone
    // and the dialog stays in its editing mode.
    if (!gravarNoTD(m_leis, QStringLiteral("CAD_LEISDIVERSAS"), QStringLiteral("CODLEI"))) {
        m_leis.cancelarAlteracoes();
        return;
    }
    if (nova)
        m_leis.ultimo();
    habilitar(Modo::Navegando);
    reabrir();
}

void TFrmLeisDiversas::BtnExcluirClick()
{
    if (m_leis.vazio()) {
        interacao().mensagem(QStringLiteral("Atenção"), QStringLiteral("Não há Registros para Excluir!"), Icone::Aviso);
        return;
    }
    if (!interacao().perguntaSimNao(QStringLiteral("Atenção"), QStringLiteral("Deseja realmente Excluir o Registro?"),
                                    Icone::Pergunta, RespostaPadrao::Nao))
        return;
    // Deletion goes straight to the database by CODLEI rather than through m_leis; reabrir then
    // reads the table again.
    excluirLeiDiversa(DM().Conexao, static_cast<int>(m_leis.campo("CODLEI").comoInteiro()));
    reabrir();
}

void TFrmLeisDiversas::BtnFecharClick()
{
    // In Navegando mode Fechar closes the dialog. While editing, it drops the typed values and
    // shows the current record again.
    if (!emEdicao()) {
        close();
        return;
    }
    habilitar(Modo::Navegando);
    mostrarLei();
}

bool TFrmLeisDiversas::eventFilter(QObject *objeto, QEvent *evento)
{
    // Keys that movimentoDeFoco reads as a focus move shift the focus and are consumed; all other
    // keys pass on.
    switch (movimentoDeFoco(objeto, evento)) {
    case MovimentoFoco::Proximo: focusNextChild(); return true;
    case MovimentoFoco::Anterior: focusPreviousChild(); return true;
    default: return QDialog::eventFilter(objeto, evento);
    }
}
