// Editing rows and the change log. A change is written straight into the row's storage; the
// log keeps, per changed row, what kind of change it is and the row's values from before its
// first change, which is what applying locates the database row by and what cancelling
// restores.
#include "data/dataset/ClientDataSet.h"

#include "core/Erro.h"

#include <algorithm>

void ClientDataSet::exigirEdicao() const
{
    if (m_estado != Estado::Editando && m_estado != Estado::Inserindo)
        throw Erro(QStringLiteral("O conjunto de dados não está em edição nem em inserção."));
}

// Posts a pending edit or insert before the cursor moves or the view is rebuilt; when gravar
// throws for a required field, the caller's action does not happen.
void ClientDataSet::garantirNavegacao()
{
    if (m_estado == Estado::Editando || m_estado == Estado::Inserindo)
        gravar();
}

// Every column grows by one NULL row, marked not deleted. The physical row number is the new size
// minus one, so this method never reuses a slot and earlier marcadores keep pointing at their
// rows.
int ClientDataSet::novaLinhaFisica()
{
    for (Coluna &c : m_colunas)
        c.acrescentar(Valor());
    m_excluida.push_back(0);
    return static_cast<int>(m_excluida.size()) - 1;
}

// Snapshot of every field in column order, the layout restaurarLinha expects.
Valores ClientDataSet::valoresDaLinha(int linha) const
{
    Valores r;
    r.reserve(m_colunas.size());
    for (const Coluna &c : m_colunas)
        r.push_back(c.valor(linha));
    return r;
}

// One value per column in column order; each goes through Coluna::definir and so through its
// conversion.
void ClientDataSet::restaurarLinha(int linha, const Valores &valores)
{
    for (size_t i = 0; i < m_colunas.size(); ++i)
        m_colunas[i].definir(linha, valores[i]);
}

// Only Navegando starts an edit, so a second call while editing keeps the first snapshot.
void ClientDataSet::editar()
{
    exigirAtivo();
    if (m_estado != Estado::Navegando)
        return;
    if (m_linhaAtual < 0) {  // nothing to edit: a new row, as the user would expect
        acrescentar();
        return;
    }
    // The snapshot is what cancelar restores and what gravar hands to the log as the values from
    // before the change.
    m_copiaEdicao = valoresDaLinha(m_linhaAtual);
    m_estado = Estado::Editando;
}

void ClientDataSet::inserir()
{
    exigirAtivo();
    garantirNavegacao();
    // With no current row there is nothing to insert before, so it appends.
    if (m_posicao < 0) {
        acrescentar();
        return;
    }
    const int linha = novaLinhaFisica();
    // The new row goes before the current one in both the natural order and the view; posicionar
    // on the same position then lands on the new row, since the old current row moved one place
    // down.
    m_ordem.insert(std::find(m_ordem.begin(), m_ordem.end(), m_linhaAtual), linha);
    m_visao.insert(m_visao.begin() + m_posicao, linha);
    posicionar(m_posicao);
    m_bof = m_eof = false;
    m_estado = Estado::Inserindo;
}

void ClientDataSet::acrescentar()
{
    exigirAtivo();
    garantirNavegacao();
    const int linha = novaLinhaFisica();
    m_ordem.push_back(linha);
    m_visao.push_back(linha);
    posicionar(quantidadeRegistros() - 1);
    m_bof = m_eof = false;
    m_estado = Estado::Inserindo;
}

void ClientDataSet::acrescentarLinha(const Valores &valores)
{
    // More values than fields is rejected before any row is added; fewer values leave the
    // remaining fields NULL.
    if (valores.size() > m_colunas.size())
        throw Erro(QStringLiteral("Foram dados %1 valores para %2 campos.").arg(valores.size()).arg(m_colunas.size()));
    acrescentar();
    try {
        for (size_t i = 0; i < valores.size(); ++i)
            m_colunas[i].definir(m_linhaAtual, valores[i]);
        gravar();
    } catch (...) {
        cancelar();
        throw;
    }
}

void ClientDataSet::verificarObrigatorios() const
{
    // The error translator recognises this text ("must have a value"), as it does the
    // database's own messages: keep it as it is.
    for (const Coluna &c : m_colunas)
        if (c.definicao().obrigatorio && c.nulo(m_linhaAtual))
            throw Erro(QStringLiteral("Field '%1' must have a value").arg(c.definicao().nome));
}

void ClientDataSet::gravar()
{
    if (m_estado != Estado::Editando && m_estado != Estado::Inserindo)
        return;
    // Throws before the state changes, so the dataset stays in its edit with the values typed so
    // far.
    verificarObrigatorios();
    // An edit logs the snapshot taken by editar; an insert logs no originals. Either is ignored
    // when the row is already in the log.
    if (m_estado == Estado::Editando)
        registrarAlteracao(m_linhaAtual, TipoAlteracao::Modificada, std::move(m_copiaEdicao));
    else
        registrarAlteracao(m_linhaAtual, TipoAlteracao::Inserida, {});
    m_copiaEdicao.clear();
    m_estado = Estado::Navegando;
    reposicionarAposGravar();
}

// A posted row takes its place in the index and leaves the view when the filter rejects it.
void ClientDataSet::reposicionarAposGravar()
{
    if (m_camposIndice.empty() && !m_filtro)
        return;
    const int linha = m_linhaAtual;
    // The row is taken out and put back. With a filter but no index it returns to its old
    // position; with an index, upper_bound puts it after rows with equal keys. Example: keys 1,3,5
    // and the first row edited to 4: erased, the view is 3,5, and it goes back at position 1.
    m_visao.erase(m_visao.begin() + m_posicao);
    if (!passaFiltro(linha)) {
        // A row the filter now rejects leaves the view; the cursor keeps its position, or takes
        // the last one when it was at the end.
        posicionar(std::min(m_posicao, quantidadeRegistros() - 1));
        return;
    }
    auto onde = m_visao.begin() + m_posicao;
    if (!m_camposIndice.empty())
        onde = std::upper_bound(m_visao.begin(), m_visao.end(), linha, [this](int a, int b) { return antes(a, b); });
    posicionar(static_cast<int>(m_visao.insert(onde, linha) - m_visao.begin()));
}

void ClientDataSet::cancelar()
{
    // Callable in any state; outside an edit or insert it only clears the snapshot.
    if (m_estado == Estado::Editando) {
        restaurarLinha(m_linhaAtual, m_copiaEdicao);
    } else if (m_estado == Estado::Inserindo) {
        // The cancelled insert keeps its physical slot, marked deleted, and leaves the natural
        // order and the view; it was never logged.
        m_excluida[m_linhaAtual] = 1;
        retirarDaOrdem(m_linhaAtual);
        m_visao.erase(m_visao.begin() + m_posicao);
        posicionar(std::min(m_posicao, quantidadeRegistros() - 1));
    }
    m_copiaEdicao.clear();
    if (ativo())
        m_estado = Estado::Navegando;
}

void ClientDataSet::excluir()
{
    exigirAtivo();
    if (m_estado == Estado::Inserindo) {
        cancelar();
        return;
    }
    // A pending edit is undone, not posted, so the deleted row and its log entry hold the values
    // from before that edit.
    cancelar();
    if (m_linhaAtual < 0)
        throw Erro(QStringLiteral("Não há registro para excluir."));
    const int linha = m_linhaAtual;
    const auto existente = m_alteracoes.find(linha);
    // A first change logs the current values as the originals applying locates the row by; a
    // logged modification keeps its first originals and only becomes a deletion.
    if (existente == m_alteracoes.end()) {
        registrarAlteracao(linha, TipoAlteracao::Excluida, valoresDaLinha(linha));
    } else if (existente->second.tipo == TipoAlteracao::Inserida) {
        esquecerAlteracao(linha);  // never reached the database: nothing to delete there
        retirarDaOrdem(linha);
    } else {
        existente->second.tipo = TipoAlteracao::Excluida;
    }
    // The row stays in storage marked deleted, so the log can still read it until the change is
    // applied or cancelled.
    m_excluida[linha] = 1;
    m_visao.erase(m_visao.begin() + m_posicao);
    // Checked after the erase. Example: three rows with the cursor at position 2; the size drops
    // to 2, so eof is set and the cursor moves to position 1.
    const bool eraUltima = m_posicao >= quantidadeRegistros();
    posicionar(std::min(m_posicao, quantidadeRegistros() - 1));
    m_bof = m_visao.empty();
    m_eof = eraUltima;
}

// Example: a row inserted and then edited stays Inserida with no originals; a row edited twice
// keeps the values from before the first edit.
void ClientDataSet::registrarAlteracao(int linha, TipoAlteracao tipo, Valores originais)
{
    if (m_alteracoes.count(linha))
        return;  // the log keeps the first change: its kind and the values from before it
    m_alteracoes.emplace(linha, Alteracao{tipo, std::move(originais)});
    m_alteradas.push_back(linha);
}

void ClientDataSet::esquecerAlteracao(int linha)
{
    m_alteracoes.erase(linha);
    m_alteradas.erase(std::find(m_alteradas.begin(), m_alteradas.end(), linha));
}

// A flag per physical row lets m_alteradas and m_ordem each be filtered in one pass. Applied
// deletions also leave the natural order, so neither reconstruirVisao nor cancelarAlteracoes
// brings them back.
void ClientDataSet::darPorAplicadas(const std::vector<int> &linhas)
{
    std::vector<char> aplicada(m_excluida.size(), 0);
    for (int linha : linhas) {
        aplicada[linha] = 1;
        m_alteracoes.erase(linha);
    }
    std::erase_if(m_alteradas, [&](int linha) { return aplicada[linha]; });
    std::erase_if(m_ordem, [&](int linha) { return aplicada[linha] && m_excluida[linha]; });
}

void ClientDataSet::retirarDaOrdem(int linha)
{
    const auto p = std::find(m_ordem.begin(), m_ordem.end(), linha);
    if (p != m_ordem.end())
        m_ordem.erase(p);
}

std::optional<ClientDataSet::TipoAlteracao> ClientDataSet::alteracaoDaLinhaAtual() const
{
    const auto p = m_alteracoes.find(m_linhaAtual);
    if (p == m_alteracoes.end())
        return std::nullopt;
    return p->second.tipo;
}

void ClientDataSet::cancelarAlteracoes()
{
    exigirAtivo();
    cancelar();
    // Inserted rows become deleted and leave the natural order; modified and deleted rows get
    // their originals back and are visible again.
    for (int linha : m_alteradas) {
        const Alteracao &a = m_alteracoes.at(linha);
        if (a.tipo == TipoAlteracao::Inserida) {
            m_excluida[linha] = 1;
            retirarDaOrdem(linha);
        } else {
            restaurarLinha(linha, a.originais);
            m_excluida[linha] = 0;
        }
    }
    m_alteradas.clear();
    m_alteracoes.clear();
    // Restored rows may belong elsewhere in the index or pass the filter again, so the view is
    // rebuilt and the cursor goes to the first row.
    reconstruirVisao();
    primeiro();
}

void ClientDataSet::confirmarAlteracoes()
{
    garantirNavegacao();
    // A copy is passed because darPorAplicadas erases from m_alteradas while it walks its
    // argument.
    darPorAplicadas(std::vector<int>(m_alteradas));
}

// Field definitions, index and filter stay; rows, log and position are cleared, and the dataset is
// left with no current row.
void ClientDataSet::esvaziar()
{
    exigirAtivo();
    cancelar();
    for (Coluna &c : m_colunas)
        c.limpar();
    m_excluida.clear();
    m_ordem.clear();
    m_visao.clear();
    m_alteradas.clear();
    m_alteracoes.clear();
    posicionar(-1);
    m_bof = m_eof = true;
}
