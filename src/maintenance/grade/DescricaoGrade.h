#pragma once
// The maintenance grids as descriptions: each grid over a table of the accounting database is
// its query, the table its changes go to and the key that finds a row there, its columns (which
// ones the user may edit), its filters, the checks a typed value must pass, the look-ups that
// fill a column (F2), and what the window shows beside the rows. One engine (GradeManutencao)
// runs every description and one window (TFrmGrade) shows it.
//
// What the user types never becomes SQL: filters run over the rows in memory, and the values
// edited reach the database as parameters.
#include "core/Interacao.h"
#include "data/firebird/TipoCampo.h"
#include "data/firebird/Valor.h"
#include "validation/RelatorioAjuda.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class ClientDataSet;
class ConexaoFirebird;

// How a column is shown and edited.
enum class TipoColuna {
    Texto,
    Marca,    // 'S' ticked, anything else not; a click toggles it, typing does nothing
    Dinheiro, // shown "1.234,56"
};

struct ColunaGrade {
    QString campo;
    QString titulo;
    bool editavel = false;
    int tamanhoMaximo = 0;  // characters a user may type (0: as the field allows)
    TipoColuna tipo = TipoColuna::Texto;
};

// How a filter field turns what is typed into a condition on `campo` (over the rows in memory,
// as SQL LIKE reads it: the user's own "%" and "_" work as wildcards).
enum class ModoFiltro {
    Contem,      // campo LIKE '%text%'
    ComecaCom,   // campo LIKE 'text%'
    TerminaCom,  // campo LIKE '%text'
    Igual,       // campo = text
    NoMinimo,    // campo >= n (a whole number; 0 adds nothing)
    NoMaximo,    // campo <= n (likewise)
};

// One choice of a drop-down filter: its caption and the value compared (empty: no condition).
struct OpcaoFiltro {
    QString texto;
    QString valor;
};

struct FiltroGrade {
    QString nome;     // key of the filter in the values
    QString legenda;  // caption of its field
    QString campo;
    ModoFiltro modo = ModoFiltro::Contem;
    bool semDiferenciarCaixa = false;  // "abc" finds "ABC"
    QList<OpcaoFiltro> opcoes{};       // a drop-down list instead of an edit; the first is selected
    QString opcoesSql{};               // more choices read from the database: one column, text and value
    bool soDigitos = false;            // the field takes digits only
    int casasZero = 0;                 // a number shorter than this is written with leading zeros
    // A masked edit ("9.9.99.99.99"): a position left blank matches any character, and the
    // empty mask adds no condition.
    QString mascara{};
};

// The typed texts (or chosen values) by filter name.
using ValoresFiltro = QMap<QString, QString>;

// Why a value was refused, as the user is told.
struct Recusa {
    QString titulo;
    QString texto;
    Icone icone = Icone::Aviso;
};

// A check of a value typed into (or chosen for) a column: the dataset stands on the row being
// edited, still with its previous values. An empty answer accepts the value.
using VerificacaoCampo =
    std::function<std::optional<Recusa>(ConexaoFirebird &conexao, const ClientDataSet &linha, const QString &novo)>;

// A list the user chooses a value from (F2 in the grid): its rows, its columns and filters, and
// which of its fields goes into which column of the grid.
struct ConsultaGrade {
    QString campoDestino;  // column of the grid the choice fills
    QString campoCodigo;   // field of the chosen row written there
    QString titulo;
    QString dica{};        // line shown under the list
    std::function<void(ConexaoFirebird &conexao, ClientDataSet &destino)> ler;
    QList<ColunaGrade> colunas;
    QList<FiltroGrade> filtros{};
    bool filtrarAoDigitar = true;  // otherwise on "&Pesquisar"
    QString textoConfirmar = QStringLiteral("&Confirmar");
    // What the filters of the list start with, from the grid's current row (a range it allows).
    std::function<ValoresFiltro(const ClientDataSet &linha)> filtroInicial{};
};

// A column computed from the others when the rows are read (and after each save).
struct CampoCalculado {
    DefinicaoCampo definicao;
    std::function<Valor(const ClientDataSet &linha)> calcular;
};

// When the changes reach the database.
enum class Gravacao {
    AoSalvar,    // kept in the grid until "&Salvar"
    ACadaLinha,  // each accepted change is saved at once
};

struct DescricaoGrade {
    QString classe;   // "TFrmChequeOP"
    QString titulo;   // of the window, or of the page in a window of several
    QString sql;      // the rows; values the program supplies go as parameters
    std::function<Valores()> parametros{};
    QString tabela;   // where the changes go
    // Fields that find a row in `tabela` ("ORDPG;CHEQORD;CONTA"); "*" is every field read from
    // that table, so that a row changed meanwhile by someone else is not overwritten.
    QString chave;
    QString identificacao{};  // fields that name a row to the user; the key when empty
    // The columns shown, in order. None listed: every field read is shown under its name, and
    // those of `editaveis` ("*": all) can be edited.
    QList<ColunaGrade> colunas;
    QStringList editaveis{};
    QList<FiltroGrade> filtros{};
    QList<CampoCalculado> calculados{};
    QMap<QString, VerificacaoCampo> verificacoes{};  // by field
    // How a value that passed its checks is kept ("3" -> "03"), by field.
    QMap<QString, std::function<QString(const QString &)>> ajustes{};
    QString ordem{};  // fields the rows are first ordered by ("MODALIDADE;NUMPRO;ANOLIC")
    QList<ConsultaGrade> consultas{};
    Gravacao gravacao = Gravacao::AoSalvar;
    bool marcarTodos = false;   // the "Marcar/Desmarcar Todos (Enviato TCE)" box over the Marca column
    // Captions of the buttons that save and drop the changes kept in the grid.
    QString textoGravar = QStringLiteral("&Salvar");
    QString textoCancelar = QStringLiteral("Cancela&r");
    // The first column of a row is drawn in the alarm colour when this answers true.
    std::function<bool(const ClientDataSet &linha)> alerta{};
    QString legendaAlerta{};
    // Text shown beside the grid for the current row (a memo, the court's data of a code).
    std::function<QString(ConexaoFirebird &conexao, const ClientDataSet &linha)> detalhe{};
    QString tituloDetalhe{};
    // Run once, before the rows are first read (court tables kept in files, for example).
    std::function<void()> aoAbrir{};
    TextosAjuda ajuda{};        // the help page of the window's help button (none without a title)
    QStringList lembrete{};     // a fixed list shown beside the grid (the court's codes)
    QString tituloLembrete{};
};
