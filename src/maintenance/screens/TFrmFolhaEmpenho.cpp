/*
 * Builds the payroll-per-commitment dialog. Tab 0 is a PaginaGrade over gradeFolhaEmpenho and tab
 * 1 is the import page. The loaded file lives in m_arquivo; Lista is only a view of it, which
 * mostrarLista rebuilds in full after each change. The user picks a path with "..." and
 * CarregarArquivo reads it. AtribuirEmpenho and Importar first copy the ticks back from Lista
 * through lerMarcas, because the table is where the user changes them. After a successful import
 * the grid page is read again.
 */
#include "maintenance/screens/TFrmFolhaEmpenho.h"

#include "core/Interacao.h"
#include "data/modulo/TDM.h"
#include "maintenance/relacoes/Grades.h"
#include "maintenance/screens/TFrmGrade.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Column order must match the texts built in mostrarLista. Column 0 carries the tick that
// lerMarcas reads.
const QStringList titulosLista = {"Importar", "Empenho Nº (F9)", "Empenho Cód.", "Mês", "Ano", "CPF", "Nome",
                                  "Valor Bruto", "Ficha", "Elemento", "Desdobro", "Subdesdobro"};

// Turning autoDefault off keeps the button from becoming the dialog's default, so Enter in a field
// does not press it.
QPushButton *botao(const QString &texto, QWidget *pai)
{
    auto *b = new QPushButton(texto, pai);
    b->setAutoDefault(false);
    return b;
}

// An absent value shows as an empty cell rather than as a number such as 0.
QString textoOpcional(const std::optional<int> &n) { return n ? QString::number(*n) : QString(); }

}  // namespace

TFrmFolhaEmpenho::TFrmFolhaEmpenho(QWidget *pai)
    : QDialog(pai), Paginas(new QTabWidget(this)), Caminho(new QLineEdit(this)), Empenho(new QLineEdit(this)),
      IdArquivo(new QLabel(this)), Lista(new QTableWidget(this)),
      Todos(new QCheckBox(QStringLiteral("Marcar/Desmarcar Todos"), this)),
      m_cadastro(new PaginaGrade(gradeFolhaEmpenho(), DM().Conexao, this))
{
    setObjectName(QStringLiteral("TFrmFolhaEmpenho"));
    setWindowTitle(QStringLiteral("Folha x Empenho"));
    // Tab order matters: keyPressEvent treats index 1 as the import page.
    Paginas->addTab(m_cadastro, QStringLiteral("Cadastro de Folha x Empenho"));
    Paginas->addTab(criarImportacao(), QStringLiteral("Importar Funcionários da Folha"));
    auto *fechar = botao(QStringLiteral("Fechar"), this);
    connect(fechar, &QPushButton::clicked, this, &QDialog::reject);
    auto *coluna = new QVBoxLayout(this);
    coluna->addWidget(Paginas, 1);
    auto *rodape = new QHBoxLayout;
    rodape->addStretch(1);
    rodape->addWidget(fechar);
    coluna->addLayout(rodape);
    resize(1100, 620);
}

QWidget *TFrmFolhaEmpenho::criarImportacao()
{
    auto *pagina = new QWidget(this);
    auto *procurar = botao(QStringLiteral("..."), pagina);
    auto *carregar = botao(QStringLiteral("Carregar &Arquivo"), pagina);
    auto *atribuir = botao(QStringLiteral("Atribuir Empenho (F9)"), pagina);
    auto *importar = botao(QStringLiteral("&Importar"), pagina);
    // Only fills the path field. A cancelled dialog, or a name that nomeDeArquivoFolha rejects,
    // leaves the field as it was. Nothing is read until "Carregar &Arquivo".
    connect(procurar, &QPushButton::clicked, this, [this] {
        const QString nome = QFileDialog::getOpenFileName(this, QString(), QString(), QStringLiteral("*.XML *.xml"));
        if (nome.isEmpty())
            return;
        if (!nomeDeArquivoFolha(nome)) {
            interacao().mensagem(QStringLiteral("ATENÇÃO"),
                                 QStringLiteral("Atenção o arquivo de incorporação é inválido! No inicío do nome do "
                                                "arquivo deve existir a palavra \"KOR\" e ter a extensão \".XML\""),
                                 Icone::Aviso);
            return;
        }
        Caminho->setText(nome);
    });
    connect(carregar, &QPushButton::clicked, this, &TFrmFolhaEmpenho::CarregarArquivo);
    connect(atribuir, &QPushButton::clicked, this, &TFrmFolhaEmpenho::AtribuirEmpenho);
    connect(importar, &QPushButton::clicked, this, &TFrmFolhaEmpenho::Importar);
    connect(Todos, &QCheckBox::clicked, this, &TFrmFolhaEmpenho::MarcarTodos);
    Lista->setColumnCount(static_cast<int>(titulosLista.size()));
    Lista->setHorizontalHeaderLabels(titulosLista);
    // With no edit triggers, the tick in column 0 is the only thing a user can change in the list.
    Lista->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Lista->setSelectionBehavior(QAbstractItemView::SelectRows);
    Empenho->setPlaceholderText(QStringLiteral("Nº do empenho"));

    auto *campos = new QGridLayout;
    campos->addWidget(new QLabel(QStringLiteral("  Selecione o caminho do arquivo"), pagina), 0, 0, 1, 3);
    campos->addWidget(Caminho, 1, 0);
    campos->addWidget(procurar, 1, 1);
    campos->addWidget(carregar, 1, 2);
    campos->addWidget(new QLabel(QStringLiteral("  ID do Arquivo"), pagina), 0, 3);
    campos->addWidget(IdArquivo, 1, 3);
    campos->addWidget(new QLabel(QStringLiteral("Empenho Nº"), pagina), 2, 0);
    campos->addWidget(Empenho, 3, 0);
    campos->addWidget(atribuir, 3, 1, 1, 2);
    campos->addWidget(Todos, 3, 3);
    auto *coluna = new QVBoxLayout(pagina);
    coluna->addLayout(campos);
    coluna->addWidget(Lista, 1);
    coluna->addWidget(new QLabel(QStringLiteral("F9 - Seleciona um Empenho para atualizar todos os registros da lista."), pagina));
    auto *botoes = new QHBoxLayout;
    botoes->addStretch(1);
    botoes->addWidget(importar);
    coluna->addLayout(botoes);
    return pagina;
}

// The m_aberta guard makes the grid read its rows on the first show only, not each time the dialog
// is shown again.
void TFrmFolhaEmpenho::showEvent(QShowEvent *evento)
{
    QDialog::showEvent(evento);
    if (m_aberta)
        return;
    m_aberta = true;
    m_cadastro->abrir();
}

void TFrmFolhaEmpenho::keyPressEvent(QKeyEvent *evento)
{
    // F9 acts only on the import tab. On the grid tab, or for any other key, the default dialog
    // handling runs.
    if (evento->key() == Qt::Key_F9 && Paginas->currentIndex() == 1)
        return AtribuirEmpenho();
    QDialog::keyPressEvent(evento);
}

void TFrmFolhaEmpenho::CarregarArquivo()
{
    const QString caminho = Caminho->text().trimmed();
    // Any problem in the file discards all of it: m_arquivo is reset to empty, so the list clears
    // and AtribuirEmpenho and Importar return at once.
    m_arquivo = lerArquivoFolha(caminho);
    if (!m_arquivo.problemas.isEmpty()) {
        interacao().mensagem(QStringLiteral("Atenção"),
                             textoProblemas(m_arquivo.problemas).join(QLatin1Char('\n'))
                                 + QStringLiteral("\n\nO arquivo não foi carregado: corrija-o e carregue de novo."),
                             Icone::Erro);
        m_arquivo = ArquivoFolha();
    }
    IdArquivo->setText(m_arquivo.linhas.isEmpty() ? QString() : QString::number(m_arquivo.ctrlId));
    mostrarLista();
}

void TFrmFolhaEmpenho::AtribuirEmpenho()
{
    // Ticks are read first so that the redraw in mostrarLista keeps what the user ticked.
    lerMarcas();
    if (m_arquivo.linhas.isEmpty())
        return;
    bool ok = false;
    // The field is trimmed before toInt, so " 123 " gives 123. An empty or non-numeric field, or a
    // false from atribuirEmpenho, only warns and leaves the list as drawn.
    const int nempg = Empenho->text().trimmed().toInt(&ok);
    if (!ok || !atribuirEmpenho(m_arquivo.linhas, DM().Conexao, nempg)) {
        interacao().mensagem(QStringLiteral("Aviso"), QStringLiteral("Número de Empenho não foi selecionado!"), Icone::Aviso);
        return;
    }
    mostrarLista();
}

void TFrmFolhaEmpenho::MarcarTodos(bool marcar)
{
    // Overwrites every individual tick with the box's state, then redraws.
    for (LinhaFolha &l : m_arquivo.linhas)
        l.importar = marcar;
    mostrarLista();
}

// The ticks of the "Importar" column, as the user left them.
void TFrmFolhaEmpenho::lerMarcas()
{
    // Row i of Lista is linhas[i], since mostrarLista fills them in the same order. The double
    // bound stops at the shorter of the two.
    for (int i = 0; i < Lista->rowCount() && i < m_arquivo.linhas.size(); ++i)
        m_arquivo.linhas[i].importar = Lista->item(i, 0)->checkState() == Qt::Checked;
}

void TFrmFolhaEmpenho::Importar()
{
    // importarFolha works on m_arquivo, so the ticks are copied into it before the call.
    lerMarcas();
    if (m_arquivo.linhas.isEmpty())
        return;
    const ResultadoFolha r = importarFolha(DM().Conexao, m_arquivo);
    if (!r.concluida) {
        // A general failure text wins. Without one, the list of problems is shown, one per line.
        const QString motivo = r.falha.isEmpty() ? textoProblemas(r.problemas).join(QLatin1Char('\n')) : r.falha;
        interacao().mensagem(QStringLiteral("Atenção"),
                             motivo + QStringLiteral("\n\nNenhum registro foi importado."), Icone::Erro);
        return;
    }
    interacao().mensagem(QString(), QStringLiteral("Fim da importação!"), Icone::Informacao);
    m_cadastro->abrir();
}

void TFrmFolhaEmpenho::mostrarLista()
{
    Lista->setRowCount(static_cast<int>(m_arquivo.linhas.size()));
    for (int i = 0; i < m_arquivo.linhas.size(); ++i) {
        const LinhaFolha &l = m_arquivo.linhas[i];
        const QStringList textos = {QString(), textoOpcional(l.nempg), textoOpcional(l.pkemp), m_arquivo.mes,
                                    m_arquivo.ano, l.cpf, l.nome,
                                    l.valorBruto.textoFixo(2, QLatin1Char(','), QLatin1Char('.')),
                                    QString::number(l.ficha), l.elemento, l.desdobro, l.subdesdobro};
        for (int c = 0; c < textos.size(); ++c)
            Lista->setItem(i, c, new QTableWidgetItem(textos[c]));
        // Column 0 is enabled and checkable but neither selectable nor editable. It holds no text,
        // only the tick taken from importar.
        Lista->item(i, 0)->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        Lista->item(i, 0)->setCheckState(l.importar ? Qt::Checked : Qt::Unchecked);
    }
}
