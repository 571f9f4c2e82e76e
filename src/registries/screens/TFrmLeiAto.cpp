/*
 * A dialog that edits the acts registry through a GradeManutencao (m_grade), which ModeloGrade
 * shows in the table view. On the first show it opens the grid, refreshes the registry from the
 * laws file when the grid is empty, fills the filter lists and selects a row. Marks, sorting and
 * deletions act on m_grade and stay pending until "&Confirmar" calls gravar; "Cancela&r" and
 * closing discard them. Most actions end in mostrar, which reloads the model and keeps the current
 * row number.
 */
#include "registries/screens/TFrmLeiAto.h"

#include "core/Interacao.h"
#include "core/screens/ErroPadrao.h"
#include "core/screens/TituloJanela.h"
#include "registries/screens/ControlesCadastro.h"
#include "data/arquivos/LeiDiarias.h"
#include "data/modulo/TDM.h"
#include "maintenance/screens/ModelosGrade.h"
#include "registries/leis/AtualizacaoLeiAto.h"
#include "registries/leis/CadastroLeiAto.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace {


// Builds a filter list with the given object name and a minimum width of 220.
QComboBox *lista(const QString &nome)
{
    auto *c = new QComboBox;
    c->setObjectName(nome);
    c->setMinimumWidth(220);
    return c;
}

// The combo is rebuilt from scratch and its first option selected. Every ATUALIZA_COMBOS call
// therefore resets the filters. With no options the index stays -1, and currentData() then gives
// an empty string.
void preencher(QComboBox *combo, const QList<OpcaoFiltro> &opcoes)
{
    combo->clear();
    for (const OpcaoFiltro &o : opcoes)
        combo->addItem(o.texto, o.valor);
    combo->setCurrentIndex(0);
}

} // namespace

TFrmLeiAto::TFrmLeiAto(QWidget *pai)
    : QDialog(pai), CbTipo(lista("CbTipo")), CbEscopo(lista("CbEscopo")), CbCadastro(lista("CbCadastro")),
      EdtVornCodigo(new QLineEdit), Grade(new QTableView),
      ChkMarcarTodos(new QCheckBox(QStringLiteral("Marcar/Desmarcar Todos (Enviado TCE)"))),
      BtnPesquisar(botaoCadastro("Pesquisar", "BtnPesquisar")), BtnAtualizar(botaoCadastro("&Atualizar Dados", "BtnAtualizar")),
      BtnExcluir(botaoCadastro("&Excluir", "BtnExcluir")), BtnConfirmar(botaoCadastro("&Confirmar", "BtnConfirmar")),
      BtnCancelar(botaoCadastro("Cancela&r", "BtnCancelar")), BtnFechar(botaoCadastro("Fechar", "BtnFechar")),
      m_grade(gradeLeiAto(), DM().Conexao), m_modelo(new ModeloGrade(m_grade, this))
{
    setObjectName(QStringLiteral("FrmLeiAto"));
    setWindowTitle(QStringLiteral("CADASTRO DE LEIS E ATOS"));
    EdtVornCodigo->setObjectName(QStringLiteral("EdtVornCodigo"));
    ChkMarcarTodos->setObjectName(QStringLiteral("ChkMarcarTodos"));
    BtnAtualizar->setToolTip(QStringLiteral("Atualizar os dados de Leis"));
    Grade->setObjectName(QStringLiteral("DBGrid1"));
    Grade->setModel(m_modelo);
    Grade->setSelectionBehavior(QAbstractItemView::SelectRows);
    Grade->setSelectionMode(QAbstractItemView::SingleSelection);
    Grade->verticalHeader()->setDefaultSectionSize(22);
    Grade->horizontalHeader()->setSectionsClickable(true);
    // A header click sorts m_grade by that column's field. mostrar then keeps the same row number,
    // not the same act.
    connect(Grade->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int coluna) {
        protegido([&] {
            m_grade.ordenarPor(m_modelo->coluna(coluna).campo);
            mostrar();
        });
    });
    auto *coluna = new QVBoxLayout(this);
    coluna->addWidget(new QLabel(QStringLiteral("<h2>CADASTRO DE LEIS E ATOS</h2>")));
    coluna->addWidget(criarFiltros());
    coluna->addWidget(Grade, 1);
    coluna->addWidget(criarBotoes());
    resize(1200, 640);
    acomodarTitulo(*this);
}

QWidget *TFrmLeiAto::criarFiltros()
{
    auto *painel = new QWidget;
    auto *g = new QGridLayout(painel);
    g->setContentsMargins(0, 0, 0, 0);
    const QList<QPair<QString, QWidget *>> campos{{"Tipo", CbTipo},
                                                  {"Escopo", CbEscopo},
                                                  {"VORN Cadastro", CbCadastro},
                                                  {"VORN Código", EdtVornCodigo}};
    for (int i = 0; i < campos.size(); ++i) {
        g->addWidget(new QLabel(campos[i].first), 0, i);
        g->addWidget(campos[i].second, 1, i);
    }
    g->addWidget(BtnPesquisar, 1, int(campos.size()));
    connect(BtnPesquisar, &QPushButton::clicked, this, [this] { protegido([this] { BtnPesquisarClick(); }); });
    return painel;
}

QWidget *TFrmLeiAto::criarBotoes()
{
    auto *painel = new QWidget;
    auto *h = new QHBoxLayout(painel);
    h->setContentsMargins(0, 0, 0, 0);
    h->addWidget(ChkMarcarTodos);
    h->addStretch(1);
    const QList<QPair<QPushButton *, void (TFrmLeiAto::*)()>> acoes{
        {BtnAtualizar, &TFrmLeiAto::BtnAtualizarClick},   {BtnExcluir, &TFrmLeiAto::BtnExcluirClick},
        {BtnConfirmar, &TFrmLeiAto::BtnConfirmarClick},   {BtnCancelar, &TFrmLeiAto::BtnCancelarClick},
    };
    for (const auto &[b, acao] : acoes) {
        h->addWidget(b);
        // A structured binding cannot be captured before C++20, so acao is copied into the lambda
        // by name.
        connect(b, &QPushButton::clicked, this, [this, acao = acao] { protegido([&] { (this->*acao)(); }); });
    }
    h->addWidget(BtnFechar);
    connect(BtnFechar, &QPushButton::clicked, this, &TFrmLeiAto::reject);
    connect(ChkMarcarTodos, &QCheckBox::clicked, this, [this] { protegido([this] { ChkMarcarTodosClick(); }); });
    return painel;
}

void TFrmLeiAto::showEvent(QShowEvent *evento)
{
    QDialog::showEvent(evento);
    // m_aberta makes FormShow run on the first show only; later shows keep the grid as it was.
    if (m_aberta)
        return;
    m_aberta = true;
    protegido([this] { FormShow(); });
}

void TFrmLeiAto::FormShow()
{
    m_grade.abrir();
    // An empty registry triggers one refresh from the laws file and a second open. If it is still
    // empty, the dialog shows an empty grid.
    if (m_grade.linhas() == 0) {
        atualizarRegistro();
        m_grade.abrir();
    }
    ATUALIZA_COMBOS();
    mostrar();
}

// LeiAto_Atualiza; the acts it could not register are told with the reason.
void TFrmLeiAto::atualizarRegistro()
{
    const ResultadoAtualizacaoLeiAto r = LeiAto_Atualiza(DM().Conexao, leidiarias::caminho());
    // A warning appears only when the refresh finished and some acts were refused. Its lines are
    // joined with '\r'.
    if (r.concluida() && !r.recusados.empty())
        interacao().mensagem(QStringLiteral("Aviso"), textoResultado(r).join(QLatin1Char('\r')), Icone::Aviso);
}

void TFrmLeiAto::ATUALIZA_COMBOS()
{
    // The :: prefix calls the free function of the same name; without it, this member would call
    // itself.
    const OpcoesFiltroLeiAto opcoes = ::ATUALIZA_COMBOS(DM().Conexao);
    preencher(CbTipo, opcoes.tipos);
    preencher(CbEscopo, opcoes.escopos);
    preencher(CbCadastro, opcoes.cadastros);
}

void TFrmLeiAto::mostrar()
{
    // The row number is taken before the model reloads and restored afterwards, clamped to
    // 1..linhas. For example, row 5 in a grid that now has 4 rows selects the fourth.
    const int linha = linhaAtual();
    m_modelo->recarregar();
    if (m_grade.linhas() > 0)
        Grade->setCurrentIndex(m_modelo->index(qBound(1, linha, m_grade.linhas()) - 1, 0));
}

int TFrmLeiAto::linhaAtual() const
{
    const QModelIndex atual = Grade->currentIndex();
    // Gives 1 when no index is current but rows exist, so the value is 0 only for an empty grid.
    return atual.isValid() ? atual.row() + 1 : (m_grade.linhas() > 0 ? 1 : 0);
}

// The refresh saves in its own transaction: changes not yet confirmed are dropped first.
void TFrmLeiAto::BtnAtualizarClick()
{
    m_grade.descartar();
    atualizarRegistro();
    m_grade.abrir();
    ATUALIZA_COMBOS();
    BtnPesquisarClick();
}

void TFrmLeiAto::BtnPesquisarClick()
{
    // The filters use each list's data value, not its shown text, plus the typed code.
    m_grade.filtrar(filtroLeiAto(CbTipo->currentData().toString(), CbEscopo->currentData().toString(),
                                 CbCadastro->currentData().toString(), EdtVornCodigo->text()));
    m_modelo->recarregar();
    // After a search the first row becomes current, whatever row was current before.
    if (m_grade.linhas() > 0)
        Grade->setCurrentIndex(m_modelo->index(0, 0));
}

void TFrmLeiAto::BtnExcluirClick()
{
    const int linha = linhaAtual();
    // linha 0 means the grid has no rows, so there is nothing to delete.
    if (linha == 0)
        return;
    if (!interacao().perguntaSimNao(QStringLiteral("Excluir"), QStringLiteral("Confirma a Exclusão do Registro Selecionado?"),
                                    Icone::Pergunta))
        return;
    // irPara takes the same 1-based row number that linhaAtual returns.
    m_grade.dados().irPara(linha);
    m_grade.dados().excluir();
    mostrar();
}

void TFrmLeiAto::BtnConfirmarClick()
{
    // With nothing pending, there is no save and no message.
    if (!m_grade.temAlteracoes())
        return;
    if (!m_grade.gravar().ok)
        return;  // the user has been told; the changes stay in the grid
    interacao().mensagem(QString(), QStringLiteral("Salvo com sucesso!"), Icone::Informacao);
    mostrar();
}

void TFrmLeiAto::BtnCancelarClick()
{
    m_grade.descartar();
    m_grade.abrir();
    mostrar();
}

void TFrmLeiAto::ChkMarcarTodosClick()
{
    // Sets ENVIADO_TCE on the grid's rows to the box's new state. Like other marks, this is saved
    // only by "&Confirmar".
    m_grade.marcarTodas(QStringLiteral("ENVIADO_TCE"), ChkMarcarTodos->isChecked());
    mostrar();
}

void TFrmLeiAto::reject()
{
    // Every way of closing discards pending changes without asking. The filter is cleared so the
    // grid opens unfiltered next time.
    m_grade.descartar();
    m_grade.filtrar({});
    QDialog::reject();
}
