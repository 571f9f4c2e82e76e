/*
 * Maintains the official bodies in PR_ORGAOOFICIAL, with one dataset feeding both the grid and the
 * fields; the query joins DESFOR to show the supplier name. habilitar sets the mode (navigating,
 * inserting, altering), and the mode decides which widgets are enabled. Confirmar runs
 * validarOrgao, copies the fields into the dataset and saves through gravarNoTD keyed on
 * IDPESSOA;CODIGO, then reabrir reloads and returns to navigation. Moving in the grid moves the
 * dataset record, and mostrarOrgao copies the current record to the fields and reselects its grid
 * row.
 */
#include "registries/screens/TFrmOrgaoOficial.h"

#include "core/Interacao.h"
#include "core/screens/ErroPadrao.h"
#include "data/modulo/TDM.h"
#include "maintenance/screens/TFrmBusca.h"
#include "registries/comum/GravacaoCadastro.h"
#include "registries/leis/OrgaosOficiais.h"
#include "registries/screens/ControlesCadastro.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// The LEFT JOIN keeps bodies whose CODIF has no supplier; NOME is then empty in LblNome.
const QString sqlOrgaos =
    QStringLiteral("SELECT A.*, B.NOME FROM PR_ORGAOOFICIAL A\r\nLEFT JOIN DESFOR B ON B.CODIF = A.CODIF");

// Pairs of field name and header caption; their order is the grid's column order.
const QList<QPair<QString, QString>> colunasGrade{
    {"CODIGO", "Código"},       {"IDPESSOA", "Entidade TCE"}, {"CODIF", "Fornecedor"}, {"DTINI", "Data de Início"},
    {"PROCLIC", "Proc. Licit."}, {"TIPOORGAO", "Tipo de Órgão"}, {"LEI", "Lei"},          {"DTLEI", "Data da Lei"},
    {"ANOLEI", "Ano da Lei"},   {"OBS", "OBS"},
};

// Blank or non-numeric text gives a null value rather than 0: " 12 " gives 12, while "" or "12a"
// gives null.
Valor inteiroOuNulo(const QString &texto)
{
    bool ok = false;
    const int n = texto.trimmed().toInt(&ok);
    return ok ? Valor(n) : Valor();
}

// Only a valid dd/MM/yyyy date is kept, at midnight; an empty text or an impossible day gives
// null.
Valor dataOuNula(const QString &texto)
{
    const QDate d = QDate::fromString(texto.trimmed(), QStringLiteral("dd/MM/yyyy"));
    return d.isValid() ? Valor(QDateTime(d, QTime(0, 0))) : Valor();
}

// Whitespace-only text becomes null; otherwise the trimmed text is stored.
Valor textoOuNulo(const QString &texto)
{
    return texto.trimmed().isEmpty() ? Valor() : Valor(texto.trimmed());
}

} // namespace

TFrmOrgaoOficial::TFrmOrgaoOficial(QWidget *pai)
    : QWidget(pai), EdtIdPessoa(campoCadastro("EdtIdPessoa")), EdtCodigo(campoCadastro("EdtCodigo")),
      EdtCodif(campoCadastro("EdtCodif")), EdtDtIni(campoCadastro("EdtDtIni", "99/99/9999")),
      EdtProcLic(campoCadastro("EdtProcLic")), EdtLei(campoCadastro("EdtLei")),
      EdtAnoLei(campoCadastro("EdtAnoLei", "9999")), EdtDtLei(campoCadastro("EdtDtLei", "99/99/9999")),
      EdtObs(campoCadastro("EdtObs")), LblNome(new QLabel), CbTipoOrgao(new QComboBox), Grade(new QTableWidget),
      BtnInserir(botaoCadastro("&Inserir", "BtnInserir")), BtnAlterar(botaoCadastro("&Alterar", "BtnAlterar")),
      BtnExcluir(botaoCadastro("&Excluir", "BtnExcluir")), BtnFornecedor(botaoCadastro("...", "BtnFornecedor")),
      BtnConfirmar(botaoCadastro("&Confirmar", "BtnConfirmar")), BtnCancelar(botaoCadastro("Cancela&r", "BtnCancelar")),
      BtnFechar(botaoCadastro("Fechar", "BtnFechar"))
{
    setObjectName(QStringLiteral("FrmOrgaoOficial"));
    setWindowTitle(QStringLiteral("  ÓRGÃO OFICIAL"));
    Grade->setObjectName(QStringLiteral("DBGrid1"));
    Grade->setColumnCount(int(colunasGrade.size()));
    QStringList titulos;
    for (const auto &c : colunasGrade)
        titulos << c.second;
    Grade->setHorizontalHeaderLabels(titulos);
    Grade->setSelectionBehavior(QAbstractItemView::SelectRows);
    Grade->setSelectionMode(QAbstractItemView::SingleSelection);
    Grade->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Grade->setStyleSheet(QStringLiteral("QTableWidget::item:selected { background-color: rgb(247, 222, 156); color: black; }"));
    // Follows the clicked row into the dataset only while navigating and only for an existing row;
    // the grid's own rebuilds and reselections block its signals, so they don't come through here.
    connect(Grade, &QTableWidget::currentCellChanged, this, [this](int linha) {
        if (linha >= 0 && !emEdicao() && m_orgaos.ativo() && linha < m_orgaos.quantidadeRegistros()) {
            m_orgaos.irPara(linha + 1);
            mostrarOrgao();
        }
    });
    // A double click on a filled grid opens the current row for alteration.
    connect(Grade, &QTableWidget::cellDoubleClicked, this, [this] {
        if (!m_orgaos.vazio())
            protegido([this] { BtnAlterarClick(); });
    });
    auto *coluna = new QVBoxLayout(this);
    auto *topo = new QHBoxLayout;
    // These three buttons sit in the top bar; criarBotoes connects their clicks but lays out only
    // Confirmar, Cancelar and Fechar.
    for (QPushButton *b : {BtnInserir, BtnAlterar, BtnExcluir})
        topo->addWidget(b);
    topo->addStretch(1);
    coluna->addLayout(topo);
    coluna->addWidget(criarCampos());
    coluna->addWidget(Grade, 1);
    coluna->addWidget(criarBotoes());
}

QWidget *TFrmOrgaoOficial::criarCampos()
{
    CbTipoOrgao->setObjectName(QStringLiteral("CbTipoOrgao"));
    CbTipoOrgao->addItem(QString());
    CbTipoOrgao->addItems(tiposOrgao());
    EdtProcLic->setMaxLength(9);
    EdtObs->setMaxLength(250);
    EdtCodigo->setStyleSheet(QStringLiteral("background-color: rgb(212, 208, 200);"));
    LblNome->setObjectName(QStringLiteral("LblNome"));
    LblNome->setStyleSheet(QStringLiteral("color: navy; font-weight: bold;"));
    BtnFornecedor->setToolTip(QStringLiteral("Consulta tabela de fornecedores"));
    connect(BtnFornecedor, &QPushButton::clicked, this, [this] { protegido([this] { BtnFornecedorClick(); }); });
    connect(EdtProcLic, &QLineEdit::editingFinished, this, [this] { protegido([this] { EdtProcLicExit(); }); });
    auto *fornecedor = new QHBoxLayout;
    fornecedor->addWidget(EdtCodif);
    fornecedor->addWidget(BtnFornecedor);
    fornecedor->addWidget(LblNome, 1);
    auto *painel = new QWidget;
    auto *h = new QHBoxLayout(painel);
    auto *esquerda = new QFormLayout;
    esquerda->addRow(QStringLiteral("Entidade TCE"), EdtIdPessoa);
    esquerda->addRow(QStringLiteral("Código"), EdtCodigo);
    esquerda->addRow(QStringLiteral("Fornecedor"), fornecedor);
    esquerda->addRow(QStringLiteral("Data de Início"), EdtDtIni);
    esquerda->addRow(QStringLiteral("Nº Proc. Licitatório"), EdtProcLic);
    auto *direita = new QFormLayout;
    direita->addRow(QStringLiteral("Tipo de Órgão"), CbTipoOrgao);
    direita->addRow(QStringLiteral("Nº da Lei"), EdtLei);
    direita->addRow(QStringLiteral("Ano da Lei"), EdtAnoLei);
    direita->addRow(QStringLiteral("Data da Lei"), EdtDtLei);
    direita->addRow(QStringLiteral("Observação"), EdtObs);
    h->addLayout(esquerda, 1);
    h->addLayout(direita, 1);
    return painel;
}

QWidget *TFrmOrgaoOficial::criarBotoes()
{
    auto *painel = new QWidget;
    auto *h = new QHBoxLayout(painel);
    h->addStretch(1);
    const QList<QPair<QPushButton *, void (TFrmOrgaoOficial::*)()>> acoes{
        {BtnInserir, &TFrmOrgaoOficial::BtnInserirClick},     {BtnAlterar, &TFrmOrgaoOficial::BtnAlterarClick},
        {BtnExcluir, &TFrmOrgaoOficial::BtnExcluirClick},     {BtnConfirmar, &TFrmOrgaoOficial::BtnConfirmarClick},
        {BtnCancelar, &TFrmOrgaoOficial::BtnCancelarClick},
    };
    // Each click runs its handler inside protegido. acao is copied into the lambda because the
    // list it is bound from ends with this function.
    for (const auto &[b, acao] : acoes)
        connect(b, &QPushButton::clicked, this, [this, acao = acao] { protegido([&] { (this->*acao)(); }); });
    for (QPushButton *b : {BtnConfirmar, BtnCancelar, BtnFechar})
        h->addWidget(b);
    // Fechar closes the window directly, outside protegido.
    connect(BtnFechar, &QPushButton::clicked, this, &QWidget::close);
    return painel;
}

void TFrmOrgaoOficial::showEvent(QShowEvent *evento)
{
    QWidget::showEvent(evento);
    // showEvent comes on every show; m_aberta limits loading to the first one.
    if (m_aberta)
        return;
    m_aberta = true;
    protegido([this] { FormShow(); });
}

void TFrmOrgaoOficial::FormShow()
{
    reabrir();
}

void TFrmOrgaoOficial::reabrir()
{
    // The current record number is kept across the reload; before the first open the dataset is
    // inactive, so it starts at 1. If record 7 of 7 was deleted, 6 remain and qBound brings 7 down
    // to 6.
    const int atual = m_orgaos.ativo() ? m_orgaos.numeroRegistro() : 1;
    m_orgaos.abrir(DM().Conexao, sqlOrgaos);
    habilitar(Modo::Navegando);
    preencherGrade();
    if (!m_orgaos.vazio())
        m_orgaos.irPara(qBound(1, atual, m_orgaos.quantidadeRegistros()));
    mostrarOrgao();
}

// Odd rows light green, the others in the window colour.
void TFrmOrgaoOficial::preencherGrade()
{
    const QSignalBlocker semAvisos(Grade);
    Grade->setRowCount(m_orgaos.quantidadeRegistros());
    for (int linha = 1; linha <= m_orgaos.quantidadeRegistros(); ++linha)
        for (int c = 0; c < colunasGrade.size(); ++c) {
            auto *item = new QTableWidgetItem(m_orgaos.textoEm(linha, m_orgaos.indiceCampo(colunasGrade[c].first)));
            // linha counts from 1, so grid rows 0, 2, 4 and so on get the green.
            if (linha % 2 == 1)
                item->setBackground(QColor(234, 244, 234));
            Grade->setItem(linha - 1, c, item);
        }
}

void TFrmOrgaoOficial::mostrarOrgao()
{
    const bool temLinha = !m_orgaos.vazio();
    // With no rows every field is cleared.
    auto texto = [&](const char *campo) { return temLinha ? m_orgaos.campo(campo).comoTexto() : QString(); };
    EdtIdPessoa->setText(texto("IDPESSOA"));
    EdtCodigo->setText(texto("CODIGO"));
    EdtCodif->setText(texto("CODIF"));
    LblNome->setText(texto("NOME"));
    // Keeps the first ten characters, the length of a dd/MM/yyyy date.
    EdtDtIni->setText(texto("DTINI").left(10));
    EdtProcLic->setText(texto("PROCLIC"));
    // NUMLIC has no field on screen; it is held here and written back by gravarCampos.
    m_numlic = texto("NUMLIC");
    const QString tipo = texto("TIPOORGAO").trimmed();
    // Selects the first item starting with the stored code followed by " - "; a code not found
    // gives -1, which qMax turns into the blank item 0.
    CbTipoOrgao->setCurrentIndex(tipo.isEmpty() ? 0 : qMax(0, CbTipoOrgao->findText(tipo + QStringLiteral(" - "), Qt::MatchStartsWith)));
    EdtLei->setText(texto("LEI"));
    EdtAnoLei->setText(texto("ANOLEI"));
    EdtDtLei->setText(texto("DTLEI").left(10));
    EdtObs->setText(texto("OBS"));
    if (temLinha) {
        // Without the blocker selectRow would raise currentCellChanged and move the dataset again.
        const QSignalBlocker semAvisos(Grade);
        Grade->selectRow(m_orgaos.numeroRegistro() - 1);
    }
}

void TFrmOrgaoOficial::habilitar(Modo modo)
{
    m_modo = modo;
    const bool editar = modo != Modo::Navegando;
    for (QWidget *w : std::initializer_list<QWidget *>{EdtIdPessoa, EdtCodif, BtnFornecedor, EdtDtIni, EdtProcLic,
                                                       CbTipoOrgao, EdtLei, EdtAnoLei, EdtDtLei, EdtObs})
        w->setEnabled(editar);
    // CODIGO is never typed; a new body gets it from proximoCodigoOrgao on confirmation.
    EdtCodigo->setEnabled(false);
    for (QPushButton *b : {BtnInserir, BtnAlterar, BtnExcluir})
        b->setEnabled(!editar);
    BtnConfirmar->setEnabled(editar);
    BtnCancelar->setEnabled(editar);
    // The grid is disabled while typing, so the current record cannot change during an edit.
    Grade->setEnabled(!editar);
}

void TFrmOrgaoOficial::BtnInserirClick()
{
    habilitar(Modo::Inserindo);
    for (QLineEdit *e : {EdtIdPessoa, EdtCodif, EdtDtIni, EdtProcLic, EdtLei, EdtAnoLei, EdtDtLei, EdtObs})
        e->clear();
    // A new body shows code 0, and validarOrgao receives 0 for it.
    EdtCodigo->setText(QStringLiteral("0"));
    LblNome->clear();
    CbTipoOrgao->setCurrentIndex(0);
    // Cleared so a new body does not inherit the previous body's tender number.
    m_numlic.clear();
    EdtIdPessoa->setFocus();
}

void TFrmOrgaoOficial::BtnAlterarClick()
{
    if (m_orgaos.vazio())
        return;
    habilitar(Modo::Alterando);
    EdtIdPessoa->setFocus();
}

void TFrmOrgaoOficial::BtnCancelarClick()
{
    habilitar(Modo::Navegando);
    mostrarOrgao();
}

void TFrmOrgaoOficial::gravarCampos()
{
    m_orgaos.campo("IDPESSOA").definir(inteiroOuNulo(EdtIdPessoa->text()));
    m_orgaos.campo("CODIF").definir(inteiroOuNulo(EdtCodif->text()));
    m_orgaos.campo("DTINI").definir(dataOuNula(EdtDtIni->text()));
    m_orgaos.campo("NUMLIC").definir(inteiroOuNulo(m_numlic));
    m_orgaos.campo("PROCLIC").definir(textoOuNulo(EdtProcLic->text()));
    // The type code is the first character of the combo text; the blank item gives null.
    m_orgaos.campo("TIPOORGAO").definir(inteiroOuNulo(CbTipoOrgao->currentText().left(1)));
    m_orgaos.campo("LEI").definir(inteiroOuNulo(EdtLei->text()));
    m_orgaos.campo("ANOLEI").definir(textoOuNulo(EdtAnoLei->text()));
    m_orgaos.campo("DTLEI").definir(dataOuNula(EdtDtLei->text()));
    m_orgaos.campo("OBS").definir(textoOuNulo(EdtObs->text()));
}

// What was typed stays on screen when a check or the database refuses it.
void TFrmOrgaoOficial::BtnConfirmarClick()
{
    // validarOrgao names the first field to fix; focus goes there and the form stays in its edit
    // mode.
    const bool inclusao = m_modo == Modo::Inserindo;
    const OrgaoEditado orgao{inclusao, EdtCodigo->text().toInt(), EdtCodif->text(), m_numlic,
                             CbTipoOrgao->currentText().left(1), EdtLei->text(), EdtAnoLei->text(), EdtDtLei->text()};
    switch (validarOrgao(DM().Conexao, orgao)) {
    case CampoOrgao::Nenhum: break;
    case CampoOrgao::Fornecedor: EdtCodif->setFocus(); return;
    case CampoOrgao::Licitacao: EdtProcLic->setFocus(); return;
    case CampoOrgao::Lei: EdtLei->setFocus(); return;
    case CampoOrgao::AnoLei: EdtAnoLei->setFocus(); return;
    case CampoOrgao::DataLei: EdtDtLei->setFocus(); return;
    }
    // The code is taken only after validation has passed, just before saving.
    if (inclusao) {
        m_orgaos.acrescentar();
        m_orgaos.campo("CODIGO").definir(proximoCodigoOrgao(DM().Conexao));
    } else {
        m_orgaos.editar();
    }
    gravarCampos();
    m_orgaos.gravar();
    // When gravarNoTD fails, pending dataset changes are cancelled and reabrir is skipped, so the
    // form stays in its edit mode with the typed text.
    if (!gravarNoTD(m_orgaos, QStringLiteral("PR_ORGAOOFICIAL"), QStringLiteral("IDPESSOA;CODIGO"))) {
        m_orgaos.cancelarAlteracoes();
        return;
    }
    reabrir();
}

void TFrmOrgaoOficial::BtnExcluirClick()
{
    if (m_orgaos.vazio())
        return;
    if (!interacao().perguntaSimNao(QStringLiteral("Exclusão"), QStringLiteral("Confirma a Exclusão do Registro Selecionado?"),
                                    Icone::Pergunta))
        return;
    // reabrir runs whether or not the deletion reached the database, so the grid reloads from the
    // table either way.
    m_orgaos.excluir();
    if (gravarNoTD(m_orgaos, QStringLiteral("PR_ORGAOOFICIAL"), QStringLiteral("IDPESSOA;CODIGO"),
                   QStringLiteral("Erro ao Excluir o Registro!")))
        interacao().mensagem(QStringLiteral("Excluído"), QStringLiteral("Registro Excluído com Sucesso!"), Icone::Informacao);
    reabrir();
}

void TFrmOrgaoOficial::BtnFornecedorClick()
{
    TFrmBusca busca(buscaFornecedor(), this);
    // CODIF and NOME are copied only when the search is accepted with a result; focus returns to
    // CODIF in every case.
    if (busca.exec() == QDialog::Accepted && busca.temResultado()) {
        EdtCodif->setText(busca.valor(QStringLiteral("CODIF")));
        LblNome->setText(busca.valor(QStringLiteral("NOME")));
    }
    EdtCodif->setFocus();
}

void TFrmOrgaoOficial::EdtProcLicExit()
{
    // Runs on editingFinished; while navigating the field only shows data, so nothing is checked.
    if (!emEdicao())
        return;
    const std::optional<int> numlic = conferirLicitacao(DM().Conexao, EdtProcLic->text());
    // m_numlic is refreshed on every exit and cleared when no tender matches.
    m_numlic = numlic ? QString::number(*numlic) : QString();
    // A blank field or a lone "/" is accepted; any other text that matches no tender brings focus
    // back to the field.
    if (EdtProcLic->text().trimmed().isEmpty() || EdtProcLic->text().trimmed() == QLatin1String("/"))
        return;
    if (!numlic)
        EdtProcLic->setFocus();
}
