#pragma once
// The search windows as descriptions: each search is its statement, its criteria and its result
// columns, run by one mechanism (montarConsulta / executarBusca) and shown by one window. What
// the user types reaches the statement only through the quoting helper (sqlTexto, PESQUISA) or
// as a number checked to be one.
#include "maintenance/busca/AparenciaBusca.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

class ClientDataSet;
class ConexaoFirebird;

// How a criterion turns the typed text into a condition on `coluna`.
enum class TipoFiltro {
    Prefixo,    // coluna LIKE 'text%'
    Numero,     // coluna = n (the text must be an integer)
    Pesquisa,   // the condition builder PESQUISA: first term at the start, ";term" anywhere
    Data,       // coluna = 'MM/DD/YYYY' from a date typed "DD/MM/YYYY"
    Documento,  // the supplier's document: the text as typed, or the court number beginning with its digits
    Escolha,    // one fixed condition per choice (an empty one adds nothing)
    Exibicao,   // shows a value copied from another search; adds nothing
};

// What happens to the blanks of the typed text (of a masked field, where a blank is an unfilled place).
enum class Brancos { Manter, Sublinhado, Remover };

struct FiltroBusca {
    QString nome;      // key of the criterion in the values ("NEMPG")
    QString legenda;   // caption of its field
    TipoFiltro tipo;
    QString coluna{};  // column expression written by the program
    Brancos brancos = Brancos::Manter;
    QString mascara{};             // input mask; a text with no digit shows only the mask and adds nothing
    QStringList opcoes{};          // Escolha: the captions
    QStringList condicoesOpcoes{}; // Escolha: the condition of each caption
    QString juncoes{};             // joins the criterion needs when it is used
    QString caracteres{};          // the characters the field accepts, as a class ("0-9-"); empty: any
};

struct ColunaBusca {
    QString campo;
    QString titulo;
};

// A button that opens another search and copies columns of its chosen row into criteria.
struct ConsultaBusca {
    QString legenda;
    const struct DescricaoBusca &(*busca)();
    QList<QPair<QString, QString>> copias;  // column of the other search's row -> criterion
};

struct DescricaoBusca {
    QString classe;       // "TFrmLocalizaFornec"
    QString legendaJanela;
    QString titulo;
    QString selecao;      // "SELECT DISTINCT D.CODIF, ... FROM DESFOR D"
    QString condicaoFixa; // always there ("EXTRA = 'N' AND DOTAC <> 0"); may be empty
    QString ordem;        // " ORDER BY ..." or empty
    QString totais{};     // select list of the totals statement over the same tables and conditions
    QString tabelasTotais{};
    QList<FiltroBusca> filtros;
    QList<ColunaBusca> colunas;
    QStringList retorno;  // the fields the caller reads from the chosen row
    bool pesquisarAoAbrir = false;
    QStringList pesquisarAoAbrirSe{};  // searches on showing only when one of these criteria is filled
    bool maiusculas = false;           // the criteria are typed in upper case
    bool navegacao = false;            // first / previous / next / last buttons over the result
    bool filtroColuna = false;         // the grid's "Filtrar" entry: one column equal to a typed value
    QList<ConsultaBusca> consultas{};
    CoresBusca cores{};
    RegraEstilo estilo{};              // none: every cell in the grid's own style
    bool emArvore = false;  // the result is shown as the tree of groups and codes (ArvoreVinculos.h)
};

// The typed texts by criterion name.
using ValoresBusca = QMap<QString, QString>;

// The condition a criterion adds for `texto`, or an empty text when it adds none. Throws Erro
// with a message for the user when a number or a date is not one.
QString condicaoDoFiltro(const FiltroBusca &filtro, const QString &texto);
// The statement of the search for these values.
QString montarConsulta(const DescricaoBusca &busca, const ValoresBusca &valores);
// The totals statement (empty when the search has none).
QString montarTotais(const DescricaoBusca &busca, const ValoresBusca &valores);
// Runs the search on the year's database.
ClientDataSet executarBusca(ConexaoFirebird &conexao, const DescricaoBusca &busca, const ValoresBusca &valores);

// The four searches.
const DescricaoBusca &buscaEmpenho();     // TfrmlocalizaEmpenho
const DescricaoBusca &buscaFornecedor();  // TFrmLocalizaFornec
const DescricaoBusca &buscaVinculo();     // TFrmPesquisaVinculo
const DescricaoBusca &buscaDespesa();     // TFrmLocalizaDespesa
