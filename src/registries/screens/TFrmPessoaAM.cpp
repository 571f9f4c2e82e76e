/*
 * Builds the person registry window: a grid over PR_PESSOAAM with the fields of the current row on
 * one tab, and PaginaImportacaoPessoas on the other. The dataset m_registro is the state
 * everything shares: grid row r holds record r + 1, choosing a grid row moves the record, and
 * mostrarRegistro copies the current record into the fields. Inserir and Alterar put the dataset
 * into insert or edit state and turn the fields on. Confirmar checks, writes the fields into the
 * record and saves. Cancelar, and Confirmar after it, end with reabrirRegistro, which reads the
 * table again and turns the screen back to browsing.
 */
#include "registries/screens/TFrmPessoaAM.h"

#include "core/Interacao.h"
#include "core/screens/ErroPadrao.h"
#include "data/modulo/TDM.h"
#include "registries/pessoas/CadastroPessoas.h"
#include "registries/screens/ControlesCadastro.h"
#include "registries/screens/PaginaImportacaoPessoas.h"
#include "registries/screens/TFrmLocPessoaAM.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTableWidget>

namespace {

// The registry grid: field, title.
const QList<QPair<QString, QString>> colunasGrade{
    {"TIPODOC", "Tipo Doc."}, {"DOC", "Documento"}, {"NOME", "Nome"}, {"ENDERECO", "Endereço"},
    {"CEP", "CEP"}, {"UF", "UF"}, {"IBGE", "IBGE"}, {"ENVIADO", "Gerado p/ TCE"},
    {"DTENVIO", "Data gerado p/ TCE"}, {"EXCLUIDO_SIMAM", "Excluído SIM-AM"}, {"FOLHA_INCORP", "Origem Folha"},
};

// The states in the order of their names ("AC", "AL", "AP", "AM", ...).
const QStringList UFS{"AC", "AL", "AP", "AM", "BA", "CE", "DF", "ES", "GO", "MA", "MT", "MS", "MG", "PA",
                      "PB", "PR", "PE", "PI", "RJ", "RN", "RS", "RO", "RR", "SC", "SP", "SE", "TO"};

// Only "S", after trimming, reads "Sim"; every other value, including empty or null text, reads
// "Não". For example " S " gives "Sim" and "N" gives "Não".
QString simNao(const QString &valor)
{
    return valor.trimmed() == QLatin1String("S") ? QStringLiteral("Sim") : QStringLiteral("Não");
}

// The three flag columns are shown as Sim/Não; every other column shows the field's text
// unchanged.
QString textoDaGrade(const ClientDataSet &cds, const QString &campo)
{
    const QString texto = cds.campo(campo).comoTexto();
    if (campo == QLatin1String("ENVIADO") || campo == QLatin1String("EXCLUIDO_SIMAM") ||
        campo == QLatin1String("FOLHA_INCORP"))
        return simNao(texto);
    return texto;
}

// The button is created without a parent and gets one when criarBotoes adds it to a layout that is
// already on a widget.
QPushButton *botao(const QString &texto, const QString &nome)
{
    auto *b = new QPushButton(texto);
    b->setObjectName(nome);
    return b;
}

QLineEdit *edit(const QString &nome)
{
    auto *e = new QLineEdit;
    e->setObjectName(nome);
    return e;
}

} // namespace

// Every widget is created in the initializer list into const members, so all of them exist before
// criarPaginaCadastro and ligarBotoes wire them. Importacao is parented to this window.
TFrmPessoaAM::TFrmPessoaAM(QWidget *pai)
    : QWidget(pai), Page(new QTabWidget), DBGrid1(new QTableWidget), EdtTipoDoc(edit("EdtTipoDoc")),
      EdtDoc(edit("EdtDoc")), EdtNome(edit("EdtNome")), EdtEndereco(edit("EdtEndereco")), EdtCep(edit("EdtCep")),
      CbUF(new QComboBox), CbIBGE(new QComboBox), EdtEnviado(edit("EdtEnviado")), EdtExcluido(edit("EdtExcluido")),
      EdtDtEnvio(edit("EdtDtEnvio")), ChkFolha(new QCheckBox(QStringLiteral("Origem Folha"))),
      BtnInserir(botao("&Inserir", "BtnInserir")), BtnAlterar(botao("&Alterar", "BtnAlterar")),
      BtnExcluir(botao("&Excluir", "BtnExcluir")), BtnLocalizar(botao("&Localizar", "BtnLocalizar")),
      BtnImprimir(botao("Im&primir", "BtnImprimir")), BtnConfirmar(botao("&Confirmar", "BtnConfirmar")),
      BtnCancelar(botao("Cancela&r", "BtnCancelar")), BtnFechar(botao("Fechar", "BtnFechar")),
      Importacao(new PaginaImportacaoPessoas(this))
{
    setObjectName(QStringLiteral("FrmPessoaAM"));
    setWindowTitle(QStringLiteral("CADASTRO DAS PESSOAS NÃO JURISDICIONADAS DO TCE"));
    auto *titulo = new QLabel(QStringLiteral("<h2>CADASTRO DAS PESSOAS NÃO JURISDICIONADAS DO TCE</h2>"));
    // The registry page is tab 0, the one FormShow returns to on every show.
    Page->addTab(criarPaginaCadastro(), QStringLiteral("Cadastro de Pessoas"));
    Page->addTab(Importacao, QStringLiteral("Opções de Importação"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(titulo);
    layout->addWidget(Page, 1);
    ligarBotoes();
    connect(Importacao, &PaginaImportacaoPessoas::fecharPedido, this, &QWidget::close);
    // After the import page changes the table, the registry is read again so the grid shows the
    // imported rows.
    connect(Importacao, &PaginaImportacaoPessoas::registroAlterado, this, [this] { reabrirRegistro(); });
}

QWidget *TFrmPessoaAM::criarPaginaCadastro()
{
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    // There is one column per entry of colunasGrade, and column c is filled from field
    // colunasGrade[c].first, which ordenarPor also relies on.
    DBGrid1->setColumnCount(int(colunasGrade.size()));
    QStringList titulos;
    for (const auto &c : colunasGrade)
        titulos << c.second;
    DBGrid1->setHorizontalHeaderLabels(titulos);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    // The grid is read-only; changes go through the fields and the buttons only.
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->setAlternatingRowColors(true);
    DBGrid1->horizontalHeader()->setSectionsClickable(true);
    connect(DBGrid1->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int c) { protegido([&] { ordenarPor(c); }); });
    // Rows are 0-based and records 1-based, so row 2 moves to record 3. Row -1 (no current cell)
    // is ignored, and so is any move while editing, so the record being edited cannot be left.
    // preencherGrade and mostrarRegistro block these signals so that their own moves do not come
    // back here.
    connect(DBGrid1, &QTableWidget::currentCellChanged, this, [this](int linha) {
        if (linha >= 0 && m_registro.ativo() && !emEdicao()) {
            m_registro.irPara(linha + 1);
            mostrarRegistro();
        }
    });
    auto *pagina = new QWidget;
    auto *layout = new QVBoxLayout(pagina);
    layout->addWidget(DBGrid1, 1);
    layout->addWidget(criarCampos());
    layout->addWidget(criarBotoes());
    return pagina;
}

QWidget *TFrmPessoaAM::criarCampos()
{
    CbUF->setObjectName(QStringLiteral("CbUF"));
    CbUF->addItems(UFS);
    CbIBGE->setObjectName(QStringLiteral("CbIBGE"));
    ChkFolha->setObjectName(QStringLiteral("ChkFolha"));
    // The document takes digits only; an empty text also matches "[0-9]*".
    EdtDoc->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), EdtDoc));
    // Changing the state rebuilds the municipality list. mostrarRegistro blocks this signal and
    // calls PREENCHE_UF itself.
    connect(CbUF, &QComboBox::currentTextChanged, this, [this](const QString &uf) { protegido([&] { PREENCHE_UF(uf); }); });
    // The document is checked on leaving the field, and only while inserting or editing. A type
    // that is not a number goes to the check as 0.
    connect(EdtDoc, &QLineEdit::editingFinished, this, [this] {
        if (emEdicao())
            conferirDocumento(EdtTipoDoc->text().toInt(), EdtDoc->text());
    });
    // eventFilter turns the movement that movimentoDeFoco reads into a focus change for these
    // controls. ChkFolha and the fields of the generated-file group are not filtered.
    for (QWidget *w : std::initializer_list<QWidget *>{EdtTipoDoc, EdtDoc, EdtNome, EdtEndereco, EdtCep, CbUF, CbIBGE})
        w->installEventFilter(this);

    auto *campos = new QWidget;
    auto *form = new QFormLayout(campos);
    form->addRow(QStringLiteral("Tipo Doc."), EdtTipoDoc);
    form->addRow(QStringLiteral("Documento"), EdtDoc);
    form->addRow(QStringLiteral("Nome"), EdtNome);
    form->addRow(QStringLiteral("Endereço"), EdtEndereco);
    form->addRow(QStringLiteral("CEP"), EdtCep);
    form->addRow(QStringLiteral("UF"), CbUF);
    form->addRow(QStringLiteral("Selecione o Código da Cidade de Acordo com a Tabela do IBGE "), CbIBGE);

    auto *geracao = new QGroupBox(QStringLiteral(" Geração de Arquivos "));
    auto *g = new QFormLayout(geracao);
    g->addRow(QStringLiteral("Gerado p/ TCE"), EdtEnviado);
    g->addRow(QStringLiteral("Excluído SIM-AM"), EdtExcluido);
    g->addRow(QStringLiteral("Data gerado p/ TCE"), EdtDtEnvio);
    auto *linha = new QWidget;
    auto *h = new QHBoxLayout(linha);
    h->addWidget(campos, 2);
    auto *direita = new QVBoxLayout;
    direita->addWidget(geracao);
    direita->addWidget(ChkFolha);
    direita->addStretch();
    h->addLayout(direita, 1);
    return linha;
}

QWidget *TFrmPessoaAM::criarBotoes()
{
    auto *painel = new QWidget;
    auto *h = new QHBoxLayout(painel);
    // Im&primir is placed in the row, but ligarBotoes connects nothing to it.
    for (QPushButton *b : {BtnInserir, BtnAlterar, BtnExcluir, BtnLocalizar, BtnImprimir, BtnConfirmar, BtnCancelar})
        h->addWidget(b);
    h->addStretch();
    h->addWidget(BtnFechar);
    return painel;
}

void TFrmPessoaAM::ligarBotoes()
{
    // Each button is paired with the member it calls, and every call goes through protegido.
    const QList<QPair<QPushButton *, void (TFrmPessoaAM::*)()>> acoes{
        {BtnInserir, &TFrmPessoaAM::BtnInserirClick},     {BtnAlterar, &TFrmPessoaAM::BtnAlterarClick},
        {BtnExcluir, &TFrmPessoaAM::BtnExcluirClick},     {BtnLocalizar, &TFrmPessoaAM::BtnLocalizarClick},
        {BtnConfirmar, &TFrmPessoaAM::BtnConfirmarClick}, {BtnCancelar, &TFrmPessoaAM::BtnCancelarClick},
    };
    for (const auto &[b, acao] : acoes)
        connect(b, &QPushButton::clicked, this, [this, acao = acao] { protegido([&] { (this->*acao)(); }); });
    connect(BtnFechar, &QPushButton::clicked, this, &QWidget::close);  // "Im&primir" does nothing
}

void TFrmPessoaAM::showEvent(QShowEvent *evento)
{
    // The base event runs first, and then FormShow runs on every show, not only the first one, so
    // the import page and the registry are reloaded each time.
    QWidget::showEvent(evento);
    protegido([this] { FormShow(); });
}

void TFrmPessoaAM::FormShow()
{
    Importacao->aoExibir();
    reabrirRegistro();
    Page->setCurrentIndex(0);
}

void TFrmPessoaAM::reabrirRegistro()
{
    // The sort order chosen through the headers is read before abrir and set again afterwards, so
    // reopening keeps it. An empty index means there is nothing to restore.
    const QString indice = m_registro.indice();
    m_registro.abrir(DM().Conexao, QStringLiteral("SELECT * FROM PR_PESSOAAM"));
    if (!indice.isEmpty())
        m_registro.definirIndice(indice);
    // The controls go back to browsing before the grid is filled, so a reopen always ends any edit
    // on screen.
    habilitarEdicao(false);
    preencherGrade();
    mostrarRegistro();
}

bool TFrmPessoaAM::emEdicao() const
{
    // Only the edit and insert states count as editing; any other state is browsing.
    return m_registro.estado() == ClientDataSet::Estado::Editando ||
           m_registro.estado() == ClientDataSet::Estado::Inserindo;
}

void TFrmPessoaAM::habilitarEdicao(bool editar)
{
    // The fields and Confirm/Cancel follow editar, while navigation buttons and the grid do the
    // opposite, so nothing can move the record during an edit.
    for (QWidget *w : std::initializer_list<QWidget *>{EdtTipoDoc, EdtDoc, EdtNome, EdtEndereco, EdtCep, CbUF, CbIBGE, ChkFolha})
        w->setEnabled(editar);
    for (QPushButton *b : {BtnInserir, BtnAlterar, BtnExcluir, BtnLocalizar})
        b->setEnabled(!editar);
    BtnConfirmar->setEnabled(editar);
    BtnCancelar->setEnabled(editar);
    DBGrid1->setEnabled(!editar);
    // The three generated-file fields stay disabled and read-only in both modes.
    Desabilita_SIMAM();
}

void TFrmPessoaAM::Desabilita_SIMAM()
{
    for (QLineEdit *e : {EdtEnviado, EdtExcluido, EdtDtEnvio}) {
        e->setEnabled(false);
        e->setReadOnly(true);
    }
    EdtDtEnvio->setStyleSheet(QStringLiteral("background-color: rgb(212, 208, 200);"));
}

void TFrmPessoaAM::preencherGrade()
{
    // Signals are blocked because walking the dataset and setting items would otherwise fire
    // currentCellChanged and move the record.
    const QSignalBlocker semAvisos(DBGrid1);
    // The walk below moves the cursor to eof, so the current record number is kept and restored
    // afterwards. For example, if the screen was at record 5 of 10, it goes back to 5. A number
    // outside 1..count, such as after a delete at the end, falls back to the first record when
    // there is one.
    const int atual = m_registro.numeroRegistro();
    DBGrid1->setRowCount(m_registro.quantidadeRegistros());
    for (m_registro.primeiro(); !m_registro.eof(); m_registro.proximo())
        for (int c = 0; c < colunasGrade.size(); ++c)
            DBGrid1->setItem(m_registro.numeroRegistro() - 1, c,
                             new QTableWidgetItem(textoDaGrade(m_registro, colunasGrade[c].first)));
    if (atual > 0 && atual <= m_registro.quantidadeRegistros())
        m_registro.irPara(atual);
    else if (!m_registro.vazio())
        m_registro.primeiro();
}

void TFrmPessoaAM::mostrarRegistro()
{
    // With no rows, every field is cleared instead of read.
    const bool temLinha = !m_registro.vazio();
    auto texto = [&](const char *campo) { return temLinha ? m_registro.campo(campo).comoTexto() : QString(); };
    EdtTipoDoc->setText(texto("TIPODOC"));
    EdtDoc->setText(texto("DOC"));
    EdtNome->setText(texto("NOME"));
    EdtEndereco->setText(texto("ENDERECO"));
    EdtCep->setText(texto("CEP"));
    const QString uf = texto("UF").trimmed();
    {
        // The state is selected without firing currentTextChanged, and PREENCHE_UF is called
        // directly, so the list is built once. A state missing from UFS gives index -1, which
        // means no selection.
        const QSignalBlocker semAvisos(CbUF);
        CbUF->setCurrentIndex(CbUF->findText(uf));
    }
    PREENCHE_UF(uf);
    // The IBGE code is selected only after the list for the state has been rebuilt. A code not in
    // the list leaves no selection.
    CbIBGE->setCurrentIndex(CbIBGE->findData(texto("IBGE").trimmed()));
    // With no row these show blank rather than the "Não" that simNao gives for empty text.
    EdtEnviado->setText(temLinha ? simNao(texto("ENVIADO")) : QString());
    EdtExcluido->setText(temLinha ? simNao(texto("EXCLUIDO_SIMAM")) : QString());
    EdtDtEnvio->setText(texto("DTENVIO"));
    ChkFolha->setChecked(texto("FOLHA_INCORP").trimmed() == QLatin1String("S"));
    if (temLinha) {
        const QSignalBlocker semAvisos(DBGrid1);
        // The grid selection follows the record, with signals blocked so it does not come back
        // through currentCellChanged.
        DBGrid1->selectRow(m_registro.numeroRegistro() - 1);
    }
}

// The municipalities of the state, by name; the client's state when the row has none.
void TFrmPessoaAM::PREENCHE_UF(const QString &uf)
{
    QString estado = uf.trimmed();
    // When the row has no state, EST from CADCLI is used. If CADCLI is empty, the state stays
    // empty and the query runs with it.
    if (estado.isEmpty()) {
        const ClientDataSet cliente = ClientDataSet::consultar(DM().Conexao, QStringLiteral("SELECT EST FROM CADCLI"));
        estado = cliente.vazio() ? QString() : cliente.textoEm(1, 0).trimmed();
    }
    // The selected code is saved before clear, so the same municipality is selected again if it is
    // in the new list. After a switch to a state that lacks it, findData gives -1 and nothing is
    // selected.
    const QString atual = CbIBGE->currentData().toString();
    const QSignalBlocker semAvisos(CbIBGE);
    CbIBGE->clear();
    ClientDataSet cidades = ClientDataSet::consultar(
        DM().Conexao, QStringLiteral("SELECT CODIGO, NOME FROM TABMUNICIPIO WHERE UF = ? ORDER BY NOME"), {estado});
    for (cidades.primeiro(); !cidades.eof(); cidades.proximo())
        CbIBGE->addItem(cidades.campo(1).comoTexto() + QStringLiteral(" - ") + cidades.campo(0).comoTexto(),
                        cidades.campo(0).comoTexto().trimmed());
    CbIBGE->setCurrentIndex(CbIBGE->findData(atual));
}

void TFrmPessoaAM::ordenarPor(int coluna)
{
    // Sorting is ignored while editing and for a column outside colunasGrade, such as -1.
    if (emEdicao() || coluna < 0 || coluna >= colunasGrade.size())
        return;
    m_registro.definirIndice(colunasGrade[coluna].first);
    preencherGrade();
    mostrarRegistro();
}

void TFrmPessoaAM::BtnInserirClick()
{
    // The appended record is shown in the fields before they are enabled, and focus goes to the
    // first field.
    m_registro.acrescentar();
    mostrarRegistro();
    habilitarEdicao(true);
    EdtTipoDoc->setFocus();
}

void TFrmPessoaAM::BtnAlterarClick()
{
    // With no rows there is nothing to edit. The fields already show the record, so no redisplay
    // is needed.
    if (m_registro.vazio())
        return;
    m_registro.editar();
    habilitarEdicao(true);
    EdtTipoDoc->setFocus();
}

void TFrmPessoaAM::gravarCampos()
{
    // Blank or whitespace-only text is stored as an empty Valor rather than as an empty string;
    // other text is stored trimmed.
    auto valor = [](const QString &t) { return t.trimmed().isEmpty() ? Valor() : Valor(t.trimmed()); };
    // TIPODOC is stored as a number; toInt makes text such as "A1" into 0.
    m_registro.campo("TIPODOC").definir(EdtTipoDoc->text().trimmed().isEmpty() ? Valor() : Valor(EdtTipoDoc->text().toInt()));
    m_registro.campo("DOC").definir(valor(EdtDoc->text()));
    m_registro.campo("NOME").definir(valor(EdtNome->text()));
    m_registro.campo("ENDERECO").definir(valor(EdtEndereco->text()));
    m_registro.campo("CEP").definir(valor(EdtCep->text()));
    m_registro.campo("UF").definir(valor(CbUF->currentText()));
    // IBGE is taken from the combo's data, which is the code, not the text shown.
    m_registro.campo("IBGE").definir(valor(CbIBGE->currentData().toString()));
    // FOLHA_INCORP is always written as "S" or "N", never empty.
    m_registro.campo("FOLHA_INCORP").definir(ChkFolha->isChecked() ? QStringLiteral("S") : QStringLiteral("N"));
}

void TFrmPessoaAM::BtnConfirmarClick()
{
    // The checks get the raw field texts, before the trimming that gravarCampos does.
    const PessoaEditada pessoa{EdtTipoDoc->text(), EdtDoc->text(), EdtNome->text(), EdtEndereco->text(),
                               CbUF->currentText(), EdtCep->text(), CbIBGE->currentData().toString()};
    const bool nova = m_registro.estado() == ClientDataSet::Estado::Inserindo;
    // A true answer from VALIDAR_CAMPOS stops the save. The duplicate check runs for new rows
    // only. The dataset stays in its insert or edit state, so the user can correct and confirm
    // again.
    if (VALIDAR_CAMPOS(pessoa) || (nova && pessoaDuplicada(DM().Conexao, pessoa)))
        return;  // the row stays in its edit
    gravarCampos();
    // DTCAD is set on insert only, so an edit keeps the original registration time.
    if (nova)
        m_registro.campo("DTCAD").definir(QDateTime::currentDateTime());
    m_registro.gravar();
    gravarRegistro(m_registro);
    // Reused to clear the import candidates and read the registry again after the save.
    BtnCancelarClick();
}

void TFrmPessoaAM::BtnCancelarClick()
{
    // cancelar is called only while editing, so this is also harmless after a save.
    if (emEdicao())
        m_registro.cancelar();
    Importacao->limparCandidatos();
    reabrirRegistro();
}

void TFrmPessoaAM::BtnExcluirClick()
{
    if (m_registro.vazio())
        return;
    // podeExcluirPessoa decides from the row's ENVIADO text and DTENVIO value whether it may be
    // deleted at all.
    if (!podeExcluirPessoa(m_registro.campo("ENVIADO").comoTexto(), m_registro.campo("DTENVIO").valor()))
        return;
    if (!interacao().perguntaSimNao(QStringLiteral("Estornar"), QStringLiteral("Confirma a Exclusão do Registro Selecionado?"),
                                    Icone::Pergunta))
        return;
    m_registro.excluir();
    // The success message appears only when gravarRegistro answers true. The registry is read
    // again either way, so after a failed save the deleted row comes back from the table.
    if (gravarRegistro(m_registro, false))
        interacao().mensagem(QStringLiteral("Atenção"), QStringLiteral("Registro Excluído com Sucesso"), Icone::Informacao);
    reabrirRegistro();
}

void TFrmPessoaAM::BtnLocalizarClick()
{
    if (m_registro.vazio()) {
        interacao().mensagem(QStringLiteral("Aviso"), QStringLiteral("Não existe registro para localizar!"), Icone::Aviso);
        return;
    }
    TFrmLocPessoaAM busca(this);
    // The dialog is modal. Cancelling it, or closing it without a choice, leaves the current
    // record unchanged.
    if (busca.exec() != QDialog::Accepted || !busca.escolhida())
        return;
    posicionar(busca.escolhida()->first, busca.escolhida()->second);
}

void TFrmPessoaAM::posicionar(int tipodoc, const QString &doc)
{
    // The search matches both TIPODOC and DOC. When nothing is found, the current record and the
    // fields stay as they were.
    if (m_registro.localizar(QStringLiteral("TIPODOC;DOC"), Valores{tipodoc, doc}))
        mostrarRegistro();
}

bool TFrmPessoaAM::eventFilter(QObject *objeto, QEvent *evento)
{
    // Next and previous movements change focus and return true, so the control never receives that
    // event; any other event goes to the default handling.
    switch (movimentoDeFoco(objeto, evento)) {
    case MovimentoFoco::Proximo: focusNextChild(); return true;
    case MovimentoFoco::Anterior: focusPreviousChild(); return true;
    default: return QWidget::eventFilter(objeto, evento);
    }
}
