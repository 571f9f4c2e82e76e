#include "app/screens/TFrmEntidade.h"

#include "core/Interacao.h"
#include "core/screens/AparenciaEdicao.h"
#include "core/screens/ErroPadrao.h"
#include "data/format/Funcoes.h"
#include "data/modulo/TDM.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFocusEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>

namespace {

struct Pagina {
    QString titulo;
    QStringList campos;
};

const QList<Pagina> &paginas()
{
    static const QList<Pagina> lista{
        {QStringLiteral("Dados Entidade"),
         QStringList{"EMPRESA", "NOME", "CGC", "ENDERECO", "BAIRRO", "CEP", "FONE", "FAX", "CODAUDESP"}},
        {QStringLiteral("Dados Autoridade"),
         QStringList{"NOME_AUTORID", "CPF_AUTORID", "RG_AUTORID", "END_AUTORID", "FONE_AUTORID", "FILIACAO_AUTORID",
                     "EMAIL_AUTORID", "INIMANDATO_AUTORID", "FIMMANDATO_AUTORID", "CARGO_AUTORID", "UF_AUTORID",
                     "CEP_AUTORID", "BAIRRO_AUTORID", "CIDADE_AUTORID"}},
        {QStringLiteral("Dados Contador"),
         QStringList{"NOME_CONT", "CPF_CONT", "RG_CONT", "FONE_CONT", "END_CONT", "FILIACAO_CONT", "EMAIL_CONT",
                     "INIMANDATO_CONT", "FIMMANDATO_CONT", "CRC_CONT", "UF_CRC_CONT"}},
        {QStringLiteral("Dados Tesoureiro"),
         QStringList{"NOME_TESOU", "CPF_TESOU", "RG_TESOU", "FONE_TESOU", "END_TESOU", "FILIACAO_TESOU", "EMAIL_TESOU",
                     "CARGO_TESOU", "INIMANDATO_TESOU", "FIMMANDATO_TESOU"}},
        {QStringLiteral("Autorizador de Despesa"),
         QStringList{"NOME_ORDENA", "CPF_ORDENA", "RG_ORDENA", "FONE_ORDENA", "END_ORDENA", "FILIACAO_ORDENA",
                     "EMAIL_ORDENA", "CARGO_ORDENA", "INIMANDATO_ORDENA", "FIMMANDATO_ORDENA", "MATR_ORDENA"}},
        {QStringLiteral("Secretário de Finanças"),
         QStringList{"NOME_FINAN", "CPF_FINAN", "RG_FINAN", "FONE_FINAN", "END_FINAN", "FILIACAO_FINAN", "EMAIL_FINAN",
                     "CARGO_FINAN", "INIMANDATO_FINAN", "FIMMANDATO_FINAN"}},
    };
    return lista;
}

// The CPF edits and what the user is told when one holds an invalid number.
const QHash<QString, QString> &mensagensCpf()
{
    static const QHash<QString, QString> m{
        {QStringLiteral("CPF_AUTORID"), QStringLiteral("Campo CPF DA AUTORIDADE Inválido!")},
        {QStringLiteral("CPF_CONT"), QStringLiteral("Campo CPF DO CONTADOR Inválido!")},
        {QStringLiteral("CPF_TESOU"), QStringLiteral("Campo CPF DO TESOUREIRO Inválido!")},
        {QStringLiteral("CPF_ORDENA"), QStringLiteral("Campo CPF DO AUTORIZADOR DE DESPESA Inválido!")},
        {QStringLiteral("CPF_FINAN"), QStringLiteral("Campo CPF DO SECRETÁRIO DE FINANÇAS Inválido!")},
    };
    return m;
}

// The mandates are kept as years (INIMANDATO_..., FIMMANDATO_...): four digits, nothing else.
bool campoDeMandato(const QString &campo)
{
    return campo.startsWith(QLatin1String("INIMANDATO_")) || campo.startsWith(QLatin1String("FIMMANDATO_"));
}

bool anoValido(const QString &texto)
{
    static const QRegularExpression anoDoMandato(QStringLiteral("^(19|20)\\d\\d$"));
    return texto.trimmed().isEmpty() || anoDoMandato.match(texto.trimmed()).hasMatch();
}

// Labels of the fields: those of the entity's own page, then by the prefix of the person fields.
QString rotulo(const QString &campo)
{
    static const QHash<QString, QString> proprios{
        {QStringLiteral("EMPRESA"), QStringLiteral("Cód.")},
        {QStringLiteral("NOME"), QStringLiteral("Nome da Entidade")},
        {QStringLiteral("CGC"), QStringLiteral("CNPJ")},
        {QStringLiteral("ENDERECO"), QStringLiteral("Endereço")},
        {QStringLiteral("FAX"), QStringLiteral("Fax")},
        {QStringLiteral("CODAUDESP"), QStringLiteral("Código da Entidade TCE")},
        {QStringLiteral("MATR_ORDENA"), QStringLiteral("Matricula")},
        {QStringLiteral("UF_CRC_CONT"), QStringLiteral("UF do CRC")},
    };
    static const QList<QPair<QString, QString>> prefixos{
        {QStringLiteral("NOME"), QStringLiteral("Nome")},          {QStringLiteral("CPF"), QStringLiteral("CPF")},
        {QStringLiteral("RG"), QStringLiteral("RG")},              {QStringLiteral("END"), QStringLiteral("Endereço")},
        {QStringLiteral("FONE"), QStringLiteral("Fone")},          {QStringLiteral("FILIACAO"), QStringLiteral("Filiação")},
        {QStringLiteral("EMAIL"), QStringLiteral("E-mail")},       {QStringLiteral("INIMANDATO"), QStringLiteral("Início do Mandato")},
        {QStringLiteral("FIMMANDATO"), QStringLiteral("Fim do Mandato")}, {QStringLiteral("CARGO"), QStringLiteral("Cargo")},
        {QStringLiteral("UF"), QStringLiteral("UF")},              {QStringLiteral("CEP"), QStringLiteral("CEP")},
        {QStringLiteral("BAIRRO"), QStringLiteral("Bairro")},      {QStringLiteral("CIDADE"), QStringLiteral("Cidade")},
        {QStringLiteral("CRC"), QStringLiteral("CRC")},
    };
    if (proprios.contains(campo))
        return proprios.value(campo);
    const QString prefixo = campo.section(QLatin1Char('_'), 0, 0);
    for (const auto &[p, texto] : prefixos)
        if (p == prefixo)
            return texto;
    return campo;
}

const QStringList UFS{"AC", "AL", "AM", "AP", "BA", "CE", "DF", "ES", "GO", "MA", "MG", "MS", "MT", "PA",
                      "PB", "PE", "PI", "PR", "RJ", "RN", "RO", "RR", "RS", "SC", "SE", "SP", "TO"};

// The entities' list: a few columns that tell one entity from another.
const QStringList COLUNAS_GRADE{"EMPRESA", "NOME", "CGC", "CODAUDESP"};

const QColor corImpar(234, 244, 234);
const QColor corSelecionada(247, 222, 156);

ClientDataSet &entidades() { return DM().CdsEntidade; }

} // namespace

TFrmEntidade::TFrmEntidade(QWidget *pai)
    : QWidget(pai), Page(new QTabWidget), DBGrid1(new QTableWidget), BtnAlterar(new QPushButton(QStringLiteral("Alterar"))),
      BtnConfirma(new QPushButton(QStringLiteral("&Confirmar"))), BtnFechar(new QPushButton(QStringLiteral("Cancela&r")))
{
    setObjectName(QStringLiteral("FrmEntidade"));
    setWindowTitle(QStringLiteral("Configurações da Entidade"));
    Page->setObjectName(QStringLiteral("Page"));
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    BtnAlterar->setObjectName(QStringLiteral("BtnAlterar"));
    BtnConfirma->setObjectName(QStringLiteral("BtnConfirma"));
    BtnFechar->setObjectName(QStringLiteral("BtnFechar"));
    auto *titulo = new QLabel(QStringLiteral("<h2>Configurações da Entidade</h2>"));
    criarPaginas();
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(titulo);
    layout->addWidget(Page, 1);
    layout->addWidget(criarBotoes());
    connect(BtnAlterar, &QPushButton::clicked, this, [this] { protegido([this] { BtnAlterarClick(); }); });
    connect(BtnConfirma, &QPushButton::clicked, this, [this] { protegido([this] { BtnConfirmaClick(); }); });
    connect(BtnFechar, &QPushButton::clicked, this, [this] { protegido([this] { BtnFecharClick(); }); });
}

void TFrmEntidade::criarPaginas()
{
    for (const Pagina &p : paginas())
        Page->addTab(criarPagina(p.titulo, p.campos), p.titulo);
    // The entities' list, the seventh page: choosing a row shows that entity on the others.
    DBGrid1->setColumnCount(int(COLUNAS_GRADE.size()));
    QStringList cabecalhos;
    for (const QString &c : COLUNAS_GRADE)
        cabecalhos << rotulo(c);
    DBGrid1->setHorizontalHeaderLabels(cabecalhos);
    DBGrid1->horizontalHeader()->setStretchLastSection(true);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->setStyleSheet(QStringLiteral("QTableWidget { color: black; } QTableWidget::item:selected { "
                                          "background-color: rgb(247, 222, 156); color: black; }"));
    // Browsing is for the view look: in the edit look the list stays where the edit began.
    DBGrid1->setProperty("tag", 2);
    connect(DBGrid1, &QTableWidget::currentCellChanged, this, [this](int linha) { DBGrid1CellClick(linha); });
    Page->addTab(DBGrid1, QStringLiteral("Entidades"));
}

QWidget *TFrmEntidade::criarPagina(const QString &titulo, const QStringList &campos)
{
    auto *pagina = new QWidget;
    pagina->setObjectName(titulo);
    auto *formulario = new QFormLayout(pagina);
    for (const QString &campo : campos)
        formulario->addRow(rotulo(campo), criarControle(campo));
    return pagina;
}

QWidget *TFrmEntidade::criarControle(const QString &campo)
{
    QWidget *controle;
    if (campo == QLatin1String("UF_CRC_CONT")) {
        auto *combo = new QComboBox;
        combo->setEditable(true);
        combo->addItems(UFS);
        controle = combo;
    } else {
        auto *edit = new QLineEdit;
        if (campoDeMandato(campo)) {
            edit->setMaxLength(4);
            edit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,4}")), edit));
            edit->setPlaceholderText(QStringLiteral("AAAA"));
        }
        controle = edit;
    }
    controle->setObjectName(campo);
    controle->installEventFilter(this);
    ligacao.ligar(controle, campo);
    controles.insert(campo, controle);
    return controle;
}

QWidget *TFrmEntidade::criarBotoes()
{
    auto *painel = new QWidget;
    painel->setObjectName(QStringLiteral("PainelBotoes"));
    auto *linha = new QHBoxLayout(painel);
    linha->addStretch();
    linha->addWidget(BtnAlterar);
    linha->addWidget(BtnConfirma);
    linha->addWidget(BtnFechar);
    return painel;
}

QLineEdit *TFrmEntidade::edit(const QString &campo) const
{
    return qobject_cast<QLineEdit *>(controles.value(campo));
}

void TFrmEntidade::showEvent(QShowEvent *evento)
{
    QWidget::showEvent(evento);
    protegido([this] { FormShow(); });
}

// The button keeps its stored caption "Cancela&r" until the user confirms or cancels an edit.
void TFrmEntidade::FormShow()
{
    desistindo = false;
    modoVisualizacao();
    DM().CdsEntidade.reabrir();
    preencherGrade();
    mostrarRegistro();
    Page->setCurrentIndex(0);
    BtnFechar->setEnabled(true);
}

// View look: browse the entities; only "Alterar" and the closing button act.
void TFrmEntidade::modoVisualizacao()
{
    desabilita(this);
    BtnConfirma->setEnabled(false);
}

void TFrmEntidade::mostrarRegistro()
{
    ligacao.carregar(entidades());
    const int linha = entidades().numeroRegistro() - 1;
    if (linha >= 0 && linha < DBGrid1->rowCount())
        DBGrid1->selectRow(linha);
}

// Odd records on light green, even ones white, as the list has always been drawn.
void TFrmEntidade::preencherGrade()
{
    ClientDataSet &cds = entidades();
    const int atual = cds.numeroRegistro();
    const QSignalBlocker semAvisos(DBGrid1);
    DBGrid1->setRowCount(cds.quantidadeRegistros());
    for (cds.primeiro(); !cds.eof(); cds.proximo()) {
        const int linha = cds.numeroRegistro() - 1;
        for (int coluna = 0; coluna < COLUNAS_GRADE.size(); ++coluna) {
            auto *item = new QTableWidgetItem(cds.campo(COLUNAS_GRADE[coluna]).comoTexto());
            item->setBackground(cds.numeroRegistro() % 2 ? corImpar : QColor(Qt::white));
            DBGrid1->setItem(linha, coluna, item);
        }
    }
    if (atual > 0)
        cds.irPara(atual);
    // Whole names: the columns take the width of their contents; the user may still widen them.
    DBGrid1->resizeColumnsToContents();
}

void TFrmEntidade::DBGrid1CellClick(int linha)
{
    if (linha < 0 || entidades().estado() != ClientDataSet::Estado::Navegando)
        return;
    entidades().irPara(linha + 1);
    mostrarRegistro();
}

void TFrmEntidade::BtnAlterarClick()
{
    abilita(this);
    BtnFechar->setEnabled(true);
    BtnFechar->setText(QStringLiteral("Cancelar"));
    BtnConfirma->setEnabled(true);
    entidades().editar();
    Page->setCurrentIndex(0);
    edit(QStringLiteral("CGC"))->setFocus();
}

// Saved in TD: all or nothing. A refusal of the database was already explained by Tratar_Erro.
void TFrmEntidade::BtnConfirmaClick()
{
    if (!mandatosValidos())
        return;
    ClientDataSet &cds = entidades();
    const auto estado = cds.estado();
    if (estado == ClientDataSet::Estado::Editando || estado == ClientDataSet::Estado::Inserindo) {
        ligacao.gravar(cds);
        cds.gravar();
    }
    DM().TD.iniciar();
    if (cds.quantidadeAlteracoes() > 0 && DM().aplicarEntidade(1) > 0) {
        DM().TD.desfazer();
        interacao().mensagem(QStringLiteral("Erro"), QStringLiteral("Erro ao Gravar o Registro!"), Icone::Erro);
        return;
    }
    DM().TD.confirmar();
    modoVisualizacao();
    BtnFechar->setText(QStringLiteral("Fechar"));
    preencherGrade();
    mostrarRegistro();
}

// Cancelling puts back the values the record had before "Alterar", also after a refused save,
// whatever the fields hold.
void TFrmEntidade::BtnFecharClick()
{
    if (BtnAlterar->isEnabled()) {
        close();
        return;
    }
    desfazerEdicao();
}

void TFrmEntidade::desfazerEdicao()
{
    const QScopedValueRollback semVerificar(desistindo, true);
    modoVisualizacao();
    BtnFechar->setText(QStringLiteral("Fechar"));
    ClientDataSet &cds = entidades();
    if (cds.estado() == ClientDataSet::Estado::Editando || cds.estado() == ClientDataSet::Estado::Inserindo)
        cds.cancelar();
    cds.cancelarAlteracoes();
    if (DM().TD.ativa())
        DM().TD.desfazer();
    mostrarRegistro();
}

// A mandate that is not a year is pointed out before anything is saved; the window stays in
// the edit look on that field.
bool TFrmEntidade::mandatosValidos()
{
    for (int p = 0; p < paginas().size(); ++p) {
        for (const QString &campo : paginas()[p].campos) {
            QLineEdit *ano = edit(campo);
            if (!campoDeMandato(campo) || anoValido(ano->text()))
                continue;
            interacao().mensagem(QStringLiteral("Atenção"),
                                 QStringLiteral("Campo %1 (%2) inválido: \"%3\".\rInforme o ano com quatro dígitos, "
                                                "por exemplo 2013.")
                                     .arg(rotulo(campo).toUpper(), paginas()[p].titulo, ano->text()),
                                 Icone::Aviso);
            Page->setCurrentIndex(p);
            ano->setFocus();
            return false;
        }
    }
    return true;
}

// Closing the window in the middle of an edit cancels it: nothing the user did not confirm stays
// pending in the data module.
void TFrmEntidade::closeEvent(QCloseEvent *evento)
{
    desistindo = true;
    if (!BtnAlterar->isEnabled())
        protegido([this] { desfazerEdicao(); });
    QWidget::closeEvent(evento);
}

bool TFrmEntidade::eventFilter(QObject *objeto, QEvent *evento)
{
    auto *controle = qobject_cast<QWidget *>(objeto);
    if (controle && evento->type() == QEvent::KeyPress)
        return teclaDeNavegacao(controle, static_cast<QKeyEvent *>(evento)->key());
    if (saindoDoCampo(objeto, evento) && mensagensCpf().contains(objeto->objectName()))
        CpfExit(static_cast<QLineEdit *>(objeto));
    return QWidget::eventFilter(objeto, evento);
}

// Whether the user leaves an edit for another field of this window. Focus that goes to
// "Cancelar", out of the window (a message box, a menu, the main window) or away because the
// edit is being cancelled or the window closed is not the user moving on to the next field:
// a check on leaving the field must never stand between the user and cancelling or closing.
bool TFrmEntidade::saindoDoCampo(QObject *objeto, QEvent *evento) const
{
    if (evento->type() != QEvent::FocusOut || desistindo || !qobject_cast<QLineEdit *>(objeto))
        return false;
    const auto razao = static_cast<QFocusEvent *>(evento)->reason();
    if (razao == Qt::ActiveWindowFocusReason || razao == Qt::PopupFocusReason)
        return false;
    QWidget *destino = QApplication::focusWidget();  // already the widget that takes the focus
    return destino && destino != BtnFechar && isAncestorOf(destino);
}

// DBEdit1KeyDown: Enter and Down go to the next field, Up to the previous one.
bool TFrmEntidade::teclaDeNavegacao(QWidget *controle, int tecla)
{
    const bool combo = qobject_cast<QComboBox *>(controle) != nullptr;
    if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter || (tecla == Qt::Key_Down && !combo))
        return focusNextChild();
    if (tecla == Qt::Key_Up && !combo)
        return focusPreviousChild();
    return false;
}

// An invalid CPF is pointed out and the focus goes back; it is not refused otherwise.
void TFrmEntidade::CpfExit(QLineEdit *edit)
{
    if (edit->text().trimmed().isEmpty() || cpf(edit->text()))
        return;
    interacao().mensagem(QStringLiteral("Atenção"), mensagensCpf().value(edit->objectName()), Icone::Aviso);
    QTimer::singleShot(0, edit, [edit] { edit->setFocus(); });
}
