/*
 * A search dialog built entirely from a DescricaoBusca: criterion fields, a result grid or a
 * group-and-code tree, optional navigation and consultation buttons, and a totals line. Pesquisar
 * runs the query with the current criterion texts, keeps the result in m_resultado, then refills
 * the grid or tree and the totals. Moving in the grid, the tree or the navigation buttons also
 * moves the dataset's current record, which is the one valor() reads. Keys and focus changes in
 * the criteria and the result pass through eventFilter, and protegido wraps every action that
 * queries the database.
 */
#include "maintenance/screens/TFrmBusca.h"

#include "core/Interacao.h"
#include "core/screens/ErroPadrao.h"
#include "data/format/Funcoes.h"
#include "data/modulo/TDM.h"
#include "maintenance/busca/ArvoreVinculos.h"
#include "maintenance/busca/DocumentoFornecedor.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QTreeWidget>

#include <algorithm>

namespace {

QColor cor(quint32 rgb)
{
    // Description colours are packed RGB values; fromRgb ignores the alpha byte, so every colour
    // is opaque.
    return QColor::fromRgb(QRgb(rgb));
}

QString textoDoCampo(const QWidget *w)
{
    // For a choice, the visible caption is the criterion value, not any hidden item data.
    if (auto *combo = qobject_cast<const QComboBox *>(w))
        return combo->currentText();
    if (auto *edit = qobject_cast<const QLineEdit *>(w))
        return edit->text();
    // Any other kind of widget counts as an empty criterion.
    return {};
}

} // namespace

TFrmBusca::TFrmBusca(const DescricaoBusca &busca, QWidget *pai)
    : QDialog(pai), Grade(new QTableWidget), Arvore(new QTreeWidget), m_busca(busca), m_totais(new QLabel)
{
    setObjectName(busca.classe);
    setWindowTitle(busca.legendaJanela);
    Grade->setObjectName(QStringLiteral("Grade"));
    Grade->setColumnCount(int(busca.colunas.size()));
    QStringList titulos;
    for (const ColunaBusca &c : busca.colunas)
        titulos << c.titulo;
    Grade->setHorizontalHeaderLabels(titulos);
    Grade->setSelectionBehavior(QAbstractItemView::SelectRows);
    Grade->setSelectionMode(QAbstractItemView::SingleSelection);
    Grade->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The selection colour comes from the description, and black text keeps the selected row
    // readable on it.
    Grade->setStyleSheet(QStringLiteral("QTableWidget::item:selected { background-color: %1; color: black; }")
                             .arg(cor(busca.cores.selecao).name()));
    // Both result views send their keys to eventFilter, where Enter confirms.
    Grade->installEventFilter(this);
    Arvore->setObjectName(QStringLiteral("Arvore"));
    Arvore->setHeaderHidden(true);
    Arvore->installEventFilter(this);
    // Both views are always built and only one is shown, so Grade and Arvore are never null.
    Grade->setVisible(!busca.emArvore);
    Arvore->setVisible(busca.emArvore);
    m_totais->setObjectName(QStringLiteral("Totais"));
    m_totais->setVisible(!busca.totais.isEmpty());

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("<h3>%1</h3>").arg(busca.titulo.toHtmlEscaped())));
    layout->addWidget(criarCriterios());
    layout->addWidget(Grade, 1);
    layout->addWidget(Arvore, 1);
    layout->addLayout(criarBotoes());
    resize(1000, 600);  // fits 1366x768

    connect(Grade, &QTableWidget::cellDoubleClicked, this, [this] { Confirmar(); });
    connect(Grade->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int c) { ordenarPor(c); });
    // currentCellChanged passes the new row first. Grid row r is record r+1, and row -1 (no cell)
    // or a row past the result leaves the record unchanged.
    connect(Grade, &QTableWidget::currentCellChanged, this, [this](int linha) {
        if (linha >= 0 && linha < m_resultado.quantidadeRegistros())
            m_resultado.irPara(linha + 1);
    });
    connect(Arvore, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem *no) { aoEscolherNo(no); });
    connect(Arvore, &QTreeWidget::itemDoubleClicked, this, [this] { Confirmar(); });
    // A "Filtrar" entry in the grid's context menu asks for a value for the current column.
    if (busca.filtroColuna) {
        auto *filtrar = new QAction(QStringLiteral("Filtrar"), Grade);
        Grade->setContextMenuPolicy(Qt::ActionsContextMenu);
        Grade->addAction(filtrar);
        connect(filtrar, &QAction::triggered, this, [this] {
            const int coluna = Grade->currentColumn();
            // With no current cell, the column is -1 and nothing is asked.
            if (coluna < 0)
                return;
            bool ok = false;
            const QString valor = QInputDialog::getText(this, QStringLiteral("Filtrar"),
                                                        m_busca.colunas[coluna].titulo + QLatin1Char('='),
                                                        QLineEdit::Normal, {}, &ok);
            // Cancel leaves the result as it was; OK with empty text removes the filter through
            // filtrarColuna.
            if (ok)
                filtrarColuna(coluna, valor);
        });
    }
}

QLayout *TFrmBusca::criarBotoes()
{
    auto *pesquisar = new QPushButton(QStringLiteral("&Pesquisar"));
    auto *confirmar = new QPushButton(QStringLiteral("&Confirmar"));
    auto *cancelar = new QPushButton(QStringLiteral("Cancela&r"));
    pesquisar->setObjectName(QStringLiteral("BtnPesquisar"));
    confirmar->setObjectName(QStringLiteral("BtnConfirmar"));
    cancelar->setObjectName(QStringLiteral("BtnCancelar"));
    auto *botoes = new QHBoxLayout;
    // The navigation arrows, when requested, sit at the far left of the button row.
    if (m_busca.navegacao)
        botoes->addLayout(criarNavegacao());
    for (const ConsultaBusca &consulta : m_busca.consultas) {
        auto *botao = new QPushButton(consulta.legenda);
        m_consultas.insert(consulta.legenda, botao);
        botoes->addWidget(botao);
        // The lambda keeps a reference into m_busca.consultas, which lives as long as the
        // description this dialog refers to.
        connect(botao, &QPushButton::clicked, this, [this, &consulta] { protegido([&] { abrirConsulta(consulta); }); });
    }
    // Stretch factor 1 lets the totals label take the free space, which pushes the three main
    // buttons to the right.
    botoes->addWidget(m_totais, 1);
    for (QPushButton *b : {pesquisar, confirmar, cancelar}) {
        // With auto-default off, Enter does not press a button; eventFilter decides whether Enter
        // searches or confirms.
        b->setAutoDefault(false);
        botoes->addWidget(b);
    }
    connect(pesquisar, &QPushButton::clicked, this, [this] { protegido([this] { Pesquisar(); }); });
    connect(confirmar, &QPushButton::clicked, this, [this] { Confirmar(); });
    connect(cancelar, &QPushButton::clicked, this, &QDialog::reject);
    return botoes;
}

// The four buttons that move in the result.
QLayout *TFrmBusca::criarNavegacao()
{
    auto *navegacao = new QHBoxLayout;
    // Each entry pairs a tooltip with the dataset member that moves the record; setas gives the
    // matching captions by index.
    const std::pair<const char *, void (ClientDataSet::*)()> botoes[] = {
        {"Primeiro Registro", &ClientDataSet::primeiro},
        {"Registro Anterior", &ClientDataSet::anterior},
        {"Próximo Registro", &ClientDataSet::proximo},
        {"Último Registro", &ClientDataSet::ultimo},
    };
    const char *setas[] = {"|<", "<", ">", ">|"};
    for (int i = 0; i < 4; ++i) {
        auto *botao = new QPushButton(QString::fromLatin1(setas[i]));
        botao->setToolTip(QString::fromUtf8(botoes[i].first));
        botao->setAutoDefault(false);
        botao->setMaximumWidth(36);
        navegacao->addWidget(botao);
        connect(botao, &QPushButton::clicked, this, [this, mover = botoes[i].second] {
            // With no result the arrows do nothing. After a move, mostrarAtual selects the grid
            // row of the new record.
            if (!temResultado())
                return;
            (m_resultado.*mover)();
            mostrarAtual();
        });
    }
    return navegacao;
}

// Opens the other search and copies columns of its chosen row into this one's criteria.
void TFrmBusca::abrirConsulta(const ConsultaBusca &consulta)
{
    // The second search is modal and lives on the stack, so it is gone once its values have been
    // copied.
    TFrmBusca outra(consulta.busca(), this);
    // Cancelling, or accepting with an empty result, leaves this dialog's criteria unchanged.
    if (outra.exec() != QDialog::Accepted || !outra.temResultado())
        return;
    // Each copy maps a column of the other search to a criterion here. An unknown criterion name
    // is skipped by definirCriterio.
    for (const auto &[coluna, criterio] : consulta.copias)
        definirCriterio(criterio, outra.valor(coluna));
}

QPushButton *TFrmBusca::botaoConsulta(const QString &legenda) const
{
    return m_consultas.value(legenda);
}

TFrmBusca &TFrmBusca::localizaEmpenho()
{
    // QPointer becomes null if the window is deleted, so a later call builds a fresh one.
    static QPointer<TFrmBusca> janela;
    if (!janela) {
        janela = new TFrmBusca(buscaEmpenho());
        // Destroyed with the program's other windows, before the application object goes.
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, janela, &QObject::deleteLater);
    }
    return *janela;
}

QWidget *TFrmBusca::criarCriterios()
{
    // Many criteria go in two columns, so the result keeps its room on a small screen.
    auto *painel = new QWidget;
    auto *grade = new QGridLayout(painel);
    // With more than five filters, two go per row. For example, with six filters, i=3 lands in row
    // 1, caption in column 2 and field in column 3. With five or fewer, each filter has its own
    // row.
    const int colunas = m_busca.filtros.size() > 5 ? 2 : 1;
    for (int i = 0; i < m_busca.filtros.size(); ++i) {
        const FiltroBusca &f = m_busca.filtros[i];
        grade->addWidget(new QLabel(f.legenda), i / colunas, 2 * (i % colunas));
        grade->addWidget(criarCampo(f), i / colunas, 2 * (i % colunas) + 1);
    }
    return painel;
}

QWidget *TFrmBusca::criarCampo(const FiltroBusca &filtro)
{
    QWidget *campo;
    if (filtro.tipo == TipoFiltro::Escolha) {
        auto *combo = new QComboBox;
        combo->addItems(filtro.opcoes);
        // Each change of a choice runs the search at once.
        connect(combo, &QComboBox::currentIndexChanged, this, [this] { protegido([this] { Pesquisar(); }); });
        campo = combo;
    } else {
        auto *edit = new QLineEdit;
        if (!filtro.mascara.isEmpty())
            edit->setInputMask(filtro.mascara);
        // The allowed characters become a regex character class, so only those characters can be
        // typed.
        if (!filtro.caracteres.isEmpty())
            edit->setValidator(new QRegularExpressionValidator(
                QRegularExpression(QLatin1Char('[') + filtro.caracteres + QStringLiteral("]*")), edit));
        if (m_busca.maiusculas)
            connect(edit, &QLineEdit::textEdited, edit, [edit](const QString &t) {
                const int cursor = edit->cursorPosition();
                edit->setText(t.toUpper());
                edit->setCursorPosition(cursor);
            });
        // Display-only criteria cannot take focus, so Up and Down skip over them.
        edit->setReadOnly(filtro.tipo == TipoFiltro::Exibicao);
        edit->setFocusPolicy(filtro.tipo == TipoFiltro::Exibicao ? Qt::NoFocus : Qt::StrongFocus);
        campo = edit;
    }
    campo->setObjectName(filtro.nome);
    campo->installEventFilter(this);
    m_campos.insert(filtro.nome, campo);
    return campo;
}

void TFrmBusca::definirCriterio(const QString &nome, const QString &texto)
{
    QWidget *w = m_campos.value(nome);
    if (auto *combo = qobject_cast<QComboBox *>(w)) {
        // Signals are blocked so that setting a choice from code does not start a search through
        // currentIndexChanged.
        const QSignalBlocker semPesquisa(combo);
        combo->setCurrentText(texto);
    } else if (auto *edit = qobject_cast<QLineEdit *>(w)) {
        edit->setText(texto);
    }
}

ValoresBusca TFrmBusca::valores() const
{
    ValoresBusca v;
    for (auto i = m_campos.cbegin(); i != m_campos.cend(); ++i)
        v.insert(i.key(), textoDoCampo(i.value()));
    return v;
}

void TFrmBusca::showEvent(QShowEvent *evento)
{
    QDialog::showEvent(evento);
    const ValoresBusca v = valores();
    // The search runs when any criterion listed in pesquisarAoAbrirSe holds non-blank text, for
    // example one filled in by definirCriterio before the dialog is shown.
    const bool preenchido = std::any_of(m_busca.pesquisarAoAbrirSe.cbegin(), m_busca.pesquisarAoAbrirSe.cend(),
                                        [&v](const QString &nome) { return !v.value(nome).trimmed().isEmpty(); });
    // pesquisarAoAbrir searches only on the first showing, so a dialog that is shown again keeps
    // its result; a filled listed criterion searches on every showing.
    if ((m_busca.pesquisarAoAbrir && !m_pesquisou) || preenchido)
        protegido([this] { Pesquisar(); });
    // Every filter has an entry in m_campos, so the first filter's field exists and takes the
    // focus.
    if (!m_busca.filtros.isEmpty())
        m_campos.value(m_busca.filtros.first().nome)->setFocus();
}

void TFrmBusca::Pesquisar()
{
    // The previous result, including any column filter or sort order, is replaced entirely.
    m_resultado = executarBusca(DM().Conexao, m_busca, valores());
    m_pesquisou = true;
    if (m_busca.emArvore)
        preencherArvore();
    else
        preencherGrade();
    mostrarTotais();
}

void TFrmBusca::preencherGrade()
{
    // Signals are blocked so that rebuilding the rows does not move the record through
    // currentCellChanged. The first record is then set by hand to match row 0.
    const QSignalBlocker semAvisos(Grade);
    Grade->setRowCount(m_resultado.quantidadeRegistros());
    for (int linha = 1; linha <= m_resultado.quantidadeRegistros(); ++linha)
        pintarLinha(linha);
    if (!m_resultado.vazio()) {
        m_resultado.primeiro();
        Grade->selectRow(0);
    }
}

// One result row into the grid: alternate backgrounds, and each cell's text style decided by the
// search from the values of its row.
void TFrmBusca::pintarLinha(int linha)
{
    // Reads any field of this record by name, or "" when the result lacks it, so estilo can judge
    // a cell by other columns of its row.
    const CampoDaLinha campoDaLinha = [this, linha](const QString &nome) {
        const int i = m_resultado.indiceCampo(nome);
        return i < 0 ? QString() : m_resultado.textoEm(linha, i);
    };
    for (int c = 0; c < m_busca.colunas.size(); ++c) {
        const QString &nome = m_busca.colunas[c].campo;
        auto *item = new QTableWidgetItem(campoDaLinha(nome));
        // Odd records (1, 3, …) take cores.impar, so the top row uses the odd colour.
        item->setBackground(cor(linha % 2 ? m_busca.cores.impar : m_busca.cores.par));
        if (m_busca.estilo) {
            const EstiloTexto estilo = m_busca.estilo(campoDaLinha, nome);
            if (estilo.cor)
                item->setForeground(cor(*estilo.cor));
            // The grid's own font is the base, so only weight and underline differ per cell.
            QFont fonte = Grade->font();
            fonte.setBold(estilo.negrito);
            fonte.setUnderline(estilo.sublinhado);
            item->setFont(fonte);
        }
        Grade->setItem(linha - 1, c, item);
    }
}

void TFrmBusca::mostrarAtual()
{
    const QSignalBlocker semAvisos(Grade);
    // Record number 0 means there is no current record, and the selection is left alone.
    if (m_resultado.numeroRegistro() > 0)
        Grade->selectRow(m_resultado.numeroRegistro() - 1);
}

void TFrmBusca::filtrarColuna(int coluna, const QString &valor)
{
    if (!m_resultado.ativo() || coluna < 0 || coluna >= m_busca.colunas.size())
        return;
    const int campo = m_resultado.indiceCampo(m_busca.colunas[coluna].campo);
    // An empty value, or a column whose field the result lacks, clears the filter instead.
    if (valor.isEmpty() || campo < 0)
        m_resultado.removerFiltro();
    else
        m_resultado.definirFiltro([campo, valor](const ClientDataSet &cds) {
            // Keeps only rows whose field text equals the value exactly, case included.
            return cds.campo(campo).comoTexto() == valor;
        });
    preencherGrade();
}

void TFrmBusca::preencherArvore()
{
    const QSignalBlocker semAvisos(Arvore);
    Arvore->clear();
    QFont negrito = Arvore->font();
    negrito.setBold(true);
    for (const NoVinculo &g : arvoreVinculos(m_resultado)) {
        auto *grupo = new QTreeWidgetItem(Arvore, {g.texto});
        grupo->setFont(0, negrito);
        grupo->setForeground(0, Qt::white);
        grupo->setBackground(0, QColor(51, 98, 115));
        for (const NoVinculo &c : g.codigos) {
            auto *no = new QTreeWidgetItem(grupo, {c.texto});
            // Each code node stores its group and code keys, which aoEscolherNo uses to find the
            // matching record.
            no->setData(0, Qt::UserRole, QStringList{c.vingrupo, c.vincodigo});
        }
    }
    Arvore->expandAll();
}

// A group node selects its first code, so that a group alone is never returned.
void TFrmBusca::aoEscolherNo(QTreeWidgetItem *no)
{
    if (!no)
        return;
    if (no->childCount() > 0) {
        // setCurrentItem emits currentItemChanged again, so this method runs a second time for the
        // code node.
        Arvore->setCurrentItem(no->child(0));
        return;
    }
    const QStringList chave = no->data(0, Qt::UserRole).toStringList();
    // The dataset moves to the record with this group and code, so valor() reads the chosen link.
    if (chave.size() == 2)
        m_resultado.localizar(QStringLiteral("VINGRUPO;VINCODIGO"), Valores{chave[0], chave[1]});
}

void TFrmBusca::mostrarTotais()
{
    if (m_busca.totais.isEmpty())
        return;
    // Totals come from a separate query built from the same criteria, so they ignore any column
    // filter applied to m_resultado.
    const ClientDataSet t = ClientDataSet::consultar(DM().Conexao, montarTotais(m_busca, valores()));
    // The text reads four columns of the first row, in order: count, then committed, settled and
    // paid amounts.
    m_totais->setText(QStringLiteral("Encontrados: %1   Valor Empenhado: %2   Valor Liquidado: %3   Valor Pago: %4")
                          .arg(t.textoEm(1, 0), t.textoEm(1, 1), t.textoEm(1, 2), t.textoEm(1, 3)));
}

void TFrmBusca::ordenarPor(int coluna)
{
    if (!m_resultado.ativo() || coluna < 0 || coluna >= m_busca.colunas.size())
        return;
    // A column with no field in the result cannot be sorted, and clicks on its header are ignored.
    if (m_resultado.indiceCampo(m_busca.colunas[coluna].campo) < 0)
        return;
    m_resultado.definirIndice(m_busca.colunas[coluna].campo);
    preencherGrade();
}

bool TFrmBusca::temResultado() const
{
    return m_resultado.ativo() && !m_resultado.vazio();
}

QString TFrmBusca::valor(const QString &campo) const
{
    // Reads the current record, which the grid, the tree or the navigation arrows have moved.
    return temResultado() && m_resultado.indiceCampo(campo) >= 0 ? m_resultado.campo(campo).comoTexto() : QString();
}

void TFrmBusca::Confirmar()
{
    // In tree mode, no item or a group node is refused with a message; only a code can be
    // accepted.
    if (m_busca.emArvore && (!Arvore->currentItem() || Arvore->currentItem()->childCount() > 0)) {
        interacao().mensagem(QStringLiteral("Atenção"), QStringLiteral("Clique duas vezes sobre o grupo e escolha o vínculo!"),
                             Icone::Aviso);
        return;
    }
    accept();
}

// The supplier's document on leaving its field: checked, told when wrong, and laid out either way.
void TFrmBusca::conferirDocumento(QLineEdit *campo)
{
    // A field with no digits is not checked, so clearing it raises no message.
    if (peganumero(campo->text()).isEmpty())
        return;
    const DocumentoConferido d = conferirDocumentoFornecedor(campo->text());
    // The laid-out text replaces the field even when a message reports the document as wrong.
    campo->setText(d.texto);
    if (!d.mensagem.isEmpty())
        interacao().mensagem(QStringLiteral("Atenção"), d.mensagem, Icone::Erro);
}

// Enter in a criterion searches, Up and Down move between criteria; Enter in the result accepts.
bool TFrmBusca::eventFilter(QObject *objeto, QEvent *evento)
{
    // Only the INSMF criterion is handled here. Focus in reduces it to digits for typing, and
    // focus out checks and lays it out. The event is not consumed, so normal focus handling still
    // runs.
    if (auto *documento = qobject_cast<QLineEdit *>(objeto);
        documento && documento == m_campos.value(QStringLiteral("INSMF")) &&
        (evento->type() == QEvent::FocusIn || evento->type() == QEvent::FocusOut)) {
        if (evento->type() == QEvent::FocusIn)
            documento->setText(peganumero(documento->text()));
        else
            conferirDocumento(documento);
    }
    if (evento->type() != QEvent::KeyPress)
        return QDialog::eventFilter(objeto, evento);
    const int tecla = static_cast<QKeyEvent *>(evento)->key();
    const bool enter = tecla == Qt::Key_Return || tecla == Qt::Key_Enter;
    // In the result, only Enter is taken; other keys return false and reach the view for its own
    // movement.
    if (objeto == Grade || objeto == Arvore) {
        if (enter)
            Confirmar();
        return enter;
    }
    if (enter) {
        protegido([this] { Pesquisar(); });
        return true;
    }
    if (tecla == Qt::Key_Down || tecla == Qt::Key_Up) {
        // In a drop-down, Up and Down keep changing the choice instead of moving focus.
        if (qobject_cast<QComboBox *>(objeto))
            return false;
        tecla == Qt::Key_Down ? focusNextChild() : focusPreviousChild();
        return true;
    }
    return QDialog::eventFilter(objeto, evento);
}
