/*
 * Lists the person candidates found in a chosen source, lets the user search, mark and import
 * them, and shows the import's result. Choosing a source or pressing "&Carregar Dados" runs
 * carregar: CARREGA_SQL fills m_lista, preencherGrade rebuilds every row, and FILTRANDO hides the
 * rows the search excludes. Grid row i always shows m_lista.candidatos[i], because rows are only
 * ever rebuilt all together and filtering only hides them. importar passes the list to
 * importarPessoas with a stop callback that reads m_pararImportacao, writes the outcome to
 * MemoResultado, emits registroAlterado and empties the list.
 */
#include "registries/screens/PaginaImportacaoPessoas.h"

#include "core/Interacao.h"
#include "core/screens/ErroPadrao.h"
#include "data/modulo/TDM.h"
#include "registries/pessoas/ImportacaoPessoas.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTableWidget>

namespace {

// The order must match titulos and mostrarLinha. The eight texts land at ColOrigem + i, so the
// eighth text (IBGE) lands at ColOrigem + 7, which is ColIbge.
enum Coluna { ColProblema, ColImportado, ColImportar, ColOrigem, ColDoc, ColTipo, ColNome, ColEnder, ColCep, ColUf, ColIbge };
const QStringList titulos{"Problema", "Importado", "Importar", "Origem", "Documento", "Tipo Doc.",
                          "Nome", "Endereço", "CEP", "UF", "IBGE"};

// The legend's texts, which the problem cells show as their hint.
QString significado(const QString &problema)
{
    // Unknown codes, the empty one included, give an empty text, so their cell gets no hint and
    // their legend label no meaning.
    if (problema == QLatin1String("D"))
        return QStringLiteral("Tipo e Documento duplicados.");
    if (problema == QLatin1String("B"))
        return QStringLiteral("Registro com campo em branco.");
    if (problema == QLatin1String("I"))
        return QStringLiteral("Registro com CPF/CNPJ inválido.");
    return {};
}

QColor corDoProblema(const QString &problema)
{
    if (problema == QLatin1String("I"))
        return QColor(220, 40, 40);
    if (problema == QLatin1String("D"))
        return QColor(230, 140, 0);
    return QColor(120, 120, 120);
}

QTableWidgetItem *marca(bool ligada)
{
    auto *item = new QTableWidgetItem;
    // Qt::ItemIsUserCheckable is left out, so the box cannot be ticked directly. The IMPORTAR mark
    // changes only through the cellClicked handler and clicarImportar.
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    item->setCheckState(ligada ? Qt::Checked : Qt::Unchecked);
    return item;
}

QPushButton *botao(const QString &texto, const QString &nome)
{
    auto *b = new QPushButton(texto);
    b->setObjectName(nome);
    return b;
}

} // namespace

PaginaImportacaoPessoas::PaginaImportacaoPessoas(QWidget *pai)
    : QWidget(pai), Fontes(new QButtonGroup(this)), BtnCarregar(botao("&Carregar Dados", "BtnCarregar")),
      BtnLimpar(botao("Limpar", "BtnLimpar")), BtnImportar(botao("&Importar", "BtnImportar")),
      BtnCancelarImportacao(botao("Cancelar Importação", "BtnCancelarImportacao")),
      BtnFechar(botao("Fechar", "BtnFecharImportacao")), Grade(new QTableWidget), EdtDocumento(new QLineEdit),
      EdtNome(new QLineEdit), ChkMarcarTodos(new QCheckBox(QStringLiteral("Marcar/Desmarcar Todos"))),
      MemoResultado(new QPlainTextEdit)
{
    setObjectName(QStringLiteral("PaginaImportacao"));
    BtnCarregar->setToolTip(QStringLiteral("Carregar no grid os registros da tabela selecionada"));
    Grade->setObjectName(QStringLiteral("GradeCandidatos"));
    Grade->setColumnCount(int(titulos.size()));
    Grade->setHorizontalHeaderLabels(titulos);
    Grade->setSelectionBehavior(QAbstractItemView::SelectRows);
    Grade->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Grade->horizontalHeader()->setStretchLastSection(true);
    MemoResultado->setObjectName(QStringLiteral("MemoResultado"));
    MemoResultado->setReadOnly(true);
    MemoResultado->setMaximumHeight(110);
    BtnCancelarImportacao->setEnabled(false);

    auto *titulo = new QLabel(QStringLiteral("<h3>ATUALIZAÇÃO DE CADASTRO DE PESSOAS</h3>"));
    auto *acoes = new QHBoxLayout;
    acoes->addWidget(ChkMarcarTodos);
    acoes->addStretch();
    acoes->addWidget(BtnImportar);
    acoes->addWidget(BtnCancelarImportacao);
    acoes->addWidget(BtnFechar);
    auto *topo = new QHBoxLayout;
    // criarFontes and criarPesquisa put BtnCarregar and BtnLimpar into their group boxes, so those
    // buttons must already exist when these run. The member initializers above make sure they do.
    topo->addWidget(criarFontes(), 2);
    topo->addWidget(criarPesquisa(), 1);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(titulo);
    layout->addLayout(topo);
    layout->addWidget(Grade, 1);
    layout->addWidget(criarLegenda());
    layout->addWidget(MemoResultado);
    layout->addLayout(acoes);

    // Clicking any source loads it at once, with no need for "&Carregar Dados". Both routes go
    // through protegido.
    connect(Fontes, &QButtonGroup::idClicked, this, [this] { protegido([this] { carregar(); }); });
    connect(BtnCarregar, &QPushButton::clicked, this, [this] { protegido([this] { carregar(); }); });
    connect(Grade, &QTableWidget::cellClicked, this, [this](int linha, int coluna) {
        // Only the IMPORTAR column toggles a candidate; clicks on other cells just select the row.
        if (coluna == ColImportar)
            clicarImportar(linha);
    });
    connect(ChkMarcarTodos, &QCheckBox::clicked, this, [this](bool m) { marcarDesmarcarTodos(m); });
    // The search runs again on every keystroke in either field. Limpar's two clear() calls
    // therefore run it twice.
    connect(EdtDocumento, &QLineEdit::textChanged, this, [this] { FILTRANDO(); });
    connect(EdtNome, &QLineEdit::textChanged, this, [this] { FILTRANDO(); });
    connect(BtnLimpar, &QPushButton::clicked, this, [this] {
        EdtDocumento->clear();
        EdtNome->clear();
    });
    connect(BtnImportar, &QPushButton::clicked, this, [this] { protegido([this] { importar(); }); });
    // This only sets the flag. The stop callback given to importarPessoas reads it, so the cancel
    // takes effect only when that function next calls back.
    connect(BtnCancelarImportacao, &QPushButton::clicked, this, [this] { m_pararImportacao = true; });
    connect(BtnFechar, &QPushButton::clicked, this, &PaginaImportacaoPessoas::fecharPedido);
}

QWidget *PaginaImportacaoPessoas::criarFontes()
{
    auto *grupo = new QGroupBox(QStringLiteral("Opções de Cadastros do VORN"));
    auto *grade = new QGridLayout(grupo);
    int id = 0;
    for (const FontePessoas &f : fontesPessoas()) {
        auto *radio = new QRadioButton(f.legenda);
        radio->setObjectName(QStringLiteral("Fonte") + f.codigo);
        Fontes->addButton(radio, id);
        // Radios fill a column of three rows before starting the next one; for example, id 4 goes
        // to row 1, column 1. BtnCarregar sits in row 3, below the first column.
        grade->addWidget(radio, id % 3, id / 3);
        ++id;
    }
    grade->addWidget(BtnCarregar, 3, 0);
    return grupo;
}

QWidget *PaginaImportacaoPessoas::criarPesquisa()
{
    auto *grupo = new QGroupBox(QStringLiteral("Pesquisa de Pessoas"));
    auto *grade = new QGridLayout(grupo);
    EdtDocumento->setObjectName(QStringLiteral("EdtPesqDocumento"));
    EdtNome->setObjectName(QStringLiteral("EdtPesqNome"));
    grade->addWidget(new QLabel(QStringLiteral("Documento")), 0, 0);
    grade->addWidget(EdtDocumento, 0, 1);
    grade->addWidget(new QLabel(QStringLiteral("Nome")), 1, 0);
    grade->addWidget(EdtNome, 1, 1);
    grade->addWidget(BtnLimpar, 2, 1, Qt::AlignRight);
    return grupo;
}

QWidget *PaginaImportacaoPessoas::criarLegenda()
{
    auto *legenda = new QWidget;
    auto *h = new QHBoxLayout(legenda);
    // The legend uses the same significado and corDoProblema as the grid cells, so its colours and
    // texts always match the hints.
    for (const QString &p : {QStringLiteral("D"), QStringLiteral("B"), QStringLiteral("I")}) {
        auto *l = new QLabel(QStringLiteral("<b style='color:%1'>%2</b> %3")
                                 .arg(corDoProblema(p).name(), p, significado(p)));
        h->addWidget(l);
    }
    h->addStretch();
    return legenda;
}

void PaginaImportacaoPessoas::aoExibir()
{
    // Re-enables both search fields and resets their background. importar calls this after each
    // run.
    for (QLineEdit *e : {EdtDocumento, EdtNome}) {
        e->setEnabled(true);
        e->setStyleSheet(QStringLiteral("background-color: white;"));
    }
}

const FontePessoas *PaginaImportacaoPessoas::fonteEscolhida() const
{
    // checkedId is -1 when no radio is checked. The range check also rejects ids past the source
    // list, and both cases return nullptr, which makes carregar do nothing.
    const int id = Fontes->checkedId();
    return id >= 0 && id < fontesPessoas().size() ? &fontesPessoas()[id] : nullptr;
}

void PaginaImportacaoPessoas::limparCandidatos()
{
    // The list is emptied before preencherGrade so the grid drops to zero rows. setChecked does
    // not emit clicked, so marcarDesmarcarTodos is not triggered here.
    m_lista = {};
    ChkMarcarTodos->setChecked(false);
    preencherGrade();
}

void PaginaImportacaoPessoas::carregar()
{
    const FontePessoas *fonte = fonteEscolhida();
    if (!fonte)
        return;
    emit registroAlterado();  // the registry is read again, as IMPORTADO is
    // Clearing comes before the query, so if CARREGA_SQL throws, the grid is left empty rather
    // than showing the previous source's rows.
    limparCandidatos();
    m_lista = CARREGA_SQL(DM().Conexao, *fonte);
    // An empty result shows the notice, and the preencherGrade call that follows still leaves the
    // grid with no rows.
    if (m_lista.candidatos.empty())
        interacao().mensagem(QStringLiteral("Aviso"), QStringLiteral("Não existe registro para importação."),
                             Icone::Informacao);
    preencherGrade();
}

void PaginaImportacaoPessoas::preencherGrade()
{
    // The blocker stops the grid's signals while items are replaced, and turning updates off
    // avoids a repaint per cell. Hidden flags from an earlier search stay on their row numbers
    // until FILTRANDO sets every row again at the end.
    const QSignalBlocker semAvisos(Grade);
    Grade->setUpdatesEnabled(false);
    Grade->setRowCount(int(m_lista.candidatos.size()));
    for (int i = 0; i < int(m_lista.candidatos.size()); ++i)
        mostrarLinha(i, m_lista.candidatos[std::size_t(i)]);
    Grade->setUpdatesEnabled(true);
    FILTRANDO();
}

void PaginaImportacaoPessoas::mostrarLinha(int linha, const CandidatoPessoa &c)
{
    // The table takes ownership of each new item and replaces the one already in that cell.
    auto *problema = new QTableWidgetItem(c.PROBLEMA);
    problema->setForeground(corDoProblema(c.PROBLEMA));
    problema->setToolTip(significado(c.PROBLEMA));
    Grade->setItem(linha, ColProblema, problema);
    Grade->setItem(linha, ColImportado, marca(c.importado()));
    Grade->setItem(linha, ColImportar, marca(c.marcado()));
    // TIPODOC is numeric and shown as its decimal text. The order here must follow the columns
    // from ColOrigem to ColIbge.
    const QStringList textos{c.ORIGEM, c.CNPJCREDOR, QString::number(c.TIPODOC), c.NOME, c.ENDER, c.CEP, c.UF, c.IBGE};
    for (int i = 0; i < textos.size(); ++i)
        Grade->setItem(linha, ColOrigem + i, new QTableWidgetItem(textos[i]));
}

void PaginaImportacaoPessoas::FILTRANDO()
{
    const QString documento = EdtDocumento->text();
    const QString nome = EdtNome->text();
    for (int i = 0; i < int(m_lista.candidatos.size()); ++i)
        Grade->setRowHidden(i, !passaPesquisa(m_lista.candidatos[std::size_t(i)], documento, nome));
}

void PaginaImportacaoPessoas::clicarImportar(int linha)
{
    // Clicks on rows outside the list are ignored.
    if (linha < 0 || linha >= int(m_lista.candidatos.size()))
        return;
    alternarImportar(m_lista, std::size_t(linha));
    // Only this cell is refreshed. It reads the mark back from the candidate instead of flipping
    // the box, so it shows whatever alternarImportar decided.
    Grade->item(linha, ColImportar)->setCheckState(m_lista.candidatos[std::size_t(linha)].marcado() ? Qt::Checked
                                                                                                   : Qt::Unchecked);
}

void PaginaImportacaoPessoas::marcarDesmarcarTodos(bool marcar)
{
    marcarTodos(m_lista, marcar);
    // marcarTodos may change many candidates, so every row is redrawn, and the search is applied
    // again at the end.
    preencherGrade();
}

void PaginaImportacaoPessoas::importar()
{
    // The flag is reset on each run so that an earlier cancel does not stop this import.
    m_pararImportacao = false;
    BtnCancelarImportacao->setEnabled(true);
    BtnImportar->setEnabled(false);
    ResultadoImportacao resultado;
    try {
        resultado = importarPessoas(DM().Conexao, {m_lista}, [this] { return m_pararImportacao; });
    } catch (...) {
        BtnCancelarImportacao->setEnabled(false);
        BtnImportar->setEnabled(true);
        throw;
    }
    BtnCancelarImportacao->setEnabled(false);
    BtnImportar->setEnabled(true);
    // The memo's previous text is replaced, so only the last import's report is shown.
    MemoResultado->setPlainText(textoResultado(resultado).join(QLatin1Char('\n')));
    emit registroAlterado();
    aoExibir();
    // After an import the candidates are cleared. The source must be loaded again to see the new
    // IMPORTADO marks.
    limparCandidatos();
}
