// The visible rows: index (stable sort), key search, locate and filter.
#include "data/dataset/ClientDataSet.h"

#include "core/Erro.h"

#include <algorithm>

// Blank names are skipped and an unknown name throws through campo(). Example: "A; ;B" gives the
// indices of A and B.
std::vector<int> ClientDataSet::indicesDeCampos(const QString &nomes) const
{
    std::vector<int> r;
    for (const QString &nome : nomes.split(QLatin1Char(';'), Qt::SkipEmptyParts))
        if (!nome.trimmed().isEmpty())
            r.push_back(campo(nome.trimmed()).indice());
    return r;
}

bool ClientDataSet::passaFiltro(int linha) const
{
    if (!m_filtro)
        return true;
    // The filter reads the candidate row through field handles: stand on it while it runs.
    auto *eu = const_cast<ClientDataSet *>(this);
    // The guard puts the cursor row back when the filter returns and also when it throws.
    const int atual = m_linhaAtual;
    eu->m_linhaAtual = linha;
    struct Restaurar {
        ClientDataSet *ds;
        int linha;
        ~Restaurar() { ds->m_linhaAtual = linha; }
    } restaurar{eu, atual};
    return m_filtro(*this);
}

// Field by field in index order, the first field that differs decides; equal keys answer false,
// which stable_sort needs to keep their order. A NULL comes before any value.
bool ClientDataSet::antes(int a, int b) const
{
    for (int c : m_camposIndice)
        if (const int r = m_colunas[c].comparar(a, b))
            return r < 0;
    return false;
}

// Built from the natural order, so without an index the view lists rows as read or added; deleted
// rows and rows the filter rejects are left out.
void ClientDataSet::reconstruirVisao()
{
    m_visao.clear();
    m_visao.reserve(m_ordem.size());
    for (int linha : m_ordem)
        if (!m_excluida[linha] && passaFiltro(linha))
            m_visao.push_back(linha);
    if (!m_camposIndice.empty())
        std::stable_sort(m_visao.begin(), m_visao.end(), [this](int a, int b) { return antes(a, b); });
}

void ClientDataSet::definirIndice(const QString &camposIndice)
{
    if (camposIndice == m_nomeIndice)
        return;
    if (!ativo()) {
        m_nomeIndice = camposIndice;
        return;
    }
    garantirNavegacao();
    // Resolved before anything changes: an unknown name throws and leaves the old index in place.
    m_camposIndice = indicesDeCampos(camposIndice);
    m_nomeIndice = camposIndice;
    // The cursor stays on the same row at its new position, or goes to the first when that row is
    // no longer visible.
    const int atual = m_linhaAtual;
    reconstruirVisao();
    const auto p = std::find(m_visao.begin(), m_visao.end(), atual);
    posicionar(p == m_visao.end() ? 0 : static_cast<int>(p - m_visao.begin()));
}

// Posts a pending edit, rebuilds the view with the new filter and goes to the first row; an empty
// function shows every row.
void ClientDataSet::definirFiltro(Filtro filtro)
{
    garantirNavegacao();
    m_filtro = std::move(filtro);
    if (ativo()) {
        reconstruirVisao();
        primeiro();
    }
}

void ClientDataSet::removerFiltro()
{
    definirFiltro({});
}

// Converts each value to its field's type and scale, so Coluna::comparar can compare raw numbers
// directly; a count that differs from the fields throws.
Valores ClientDataSet::converterChave(const std::vector<int> &campos, const Valores &valores) const
{
    if (valores.size() != campos.size())
        throw Erro(QStringLiteral("Foram dados %1 valor(es) para %2 campo(s).").arg(valores.size()).arg(campos.size()));
    Valores r;
    for (size_t i = 0; i < campos.size(); ++i) {
        const DefinicaoCampo &d = m_colunas[campos[i]].definicao();
        r.push_back(valores[i].convertido(d.tipo, d.escala));
    }
    return r;
}

int ClientDataSet::compararChave(int linha, const std::vector<int> &campos, const Valores &chave,
                                 OpcoesLocalizar opcoes) const
{
    for (size_t i = 0; i < campos.size(); ++i)
        if (const int r = m_colunas[campos[i]].comparar(linha, chave[i], opcoes.semDiferenciarCaixa, opcoes.chaveParcial))
            return r;
    return 0;
}

int ClientDataSet::procurarNoIndice(const Valores &chave, bool &exata)
{
    exigirAtivo();
    garantirNavegacao();
    if (m_camposIndice.empty() || chave.size() > m_camposIndice.size())
        throw Erro(QStringLiteral("A busca por chave exige um índice com ao menos %1 campo(s).").arg(chave.size()));
    // Only the leading index fields, one per key value, take part: with index "A;B" a one-value
    // key matches on A alone.
    const std::vector<int> campos(m_camposIndice.begin(), m_camposIndice.begin() + chave.size());
    const Valores valores = converterChave(campos, chave);
    // The view is sorted by the index, so rows below the key form a prefix and partition_point
    // finds its end by binary search. Example: keys 1,3,3,5; key 3 gives position 1, exact; key 4
    // gives 3, not exact; key 6 gives 4, past the end.
    const auto p = std::partition_point(m_visao.begin(), m_visao.end(), [&](int linha) {
        return compararChave(linha, campos, valores) < 0;
    });
    exata = p != m_visao.end() && compararChave(*p, campos, valores) == 0;
    return static_cast<int>(p - m_visao.begin());
}

bool ClientDataSet::buscarChave(const Valores &chave)
{
    bool exata = false;
    const int p = procurarNoIndice(chave, exata);
    if (!exata)
        return false;
    posicionar(p);
    m_bof = m_eof = false;
    return true;
}

void ClientDataSet::buscarProximo(const Valores &chave)
{
    bool exata = false;
    const int p = procurarNoIndice(chave, exata);
    // Past the end falls back on the last row: key 6 in the example above leaves the cursor at
    // position 3.
    posicionar(std::min(p, quantidadeRegistros() - 1));
    m_bof = m_eof = false;
}

bool ClientDataSet::localizar(const QString &campos, const Valores &valores, OpcoesLocalizar opcoes)
{
    exigirAtivo();
    garantirNavegacao();
    const std::vector<int> indices = indicesDeCampos(campos);
    const Valores chave = converterChave(indices, valores);
    // A linear scan of the visible rows in view order, needing no index; the case and partial-key
    // options apply only here.
    for (int p = 0; p < quantidadeRegistros(); ++p) {
        if (compararChave(m_visao[p], indices, chave, opcoes) == 0) {
            posicionar(p);
            m_bof = m_eof = false;
            return true;
        }
    }
    return false;
}
