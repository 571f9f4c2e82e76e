// Opening, fields and walking. The index, search and filter are in ClientDataSetIndice.cpp,
// editing and the change log in ClientDataSetEdicao.cpp, applying changes in
// AplicadorAlteracoes.cpp, the XML format in DataPacketXml.cpp.
#include "data/dataset/ClientDataSet.h"

#include "core/Erro.h"
#include "data/dataset/DataPacketXml.h"
#include "data/firebird/Comando.h"
#include "data/firebird/ConexaoFirebird.h"
#include "data/firebird/Declaracao.h"
#include "data/firebird/Transacao.h"

#include <algorithm>

namespace {

// Reads every row of the executed statement into `colunas`.
void buscarTodas(Declaracao &declaracao, std::vector<Coluna> &colunas)
{
    // Each fetched row adds one value to every column, so all columns stay the same length.
    const int n = static_cast<int>(colunas.size());
    while (declaracao.buscar())
        for (int i = 0; i < n; ++i)
            colunas[i].acrescentarDe(declaracao, i);
}

}  // namespace

ClientDataSet::ClientDataSet() = default;
ClientDataSet::~ClientDataSet() = default;
ClientDataSet::ClientDataSet(ClientDataSet &&) noexcept = default;
ClientDataSet &ClientDataSet::operator=(ClientDataSet &&) noexcept = default;

ClientDataSet ClientDataSet::consultar(ConexaoFirebird &conexao, const QString &sql, const Valores &parametros)
{
    ClientDataSet cds;
    cds.abrir(conexao, sql, parametros);
    return cds;
}

void ClientDataSet::abrir(ConexaoFirebird &conexao, const QString &sql, const Valores &parametros)
{
    // The dataset is closed first, so a failed open leaves it closed rather than holding its
    // previous rows.
    fechar();
    TransacaoDaOperacao transacao(conexao);
    Declaracao declaracao(conexao);
    declaracao.preparar(transacao.handle(), sql);
    declaracao.executar(transacao.handle(), parametros);
    for (const DefinicaoCampo &d : declaracao.colunas())
        m_colunas.emplace_back(d);
    // If fetching or concluding fails, the dataset is closed so no half-filled columns remain, and
    // the error is rethrown.
    try {
        buscarTodas(declaracao, m_colunas);
        transacao.concluir();
    } catch (...) {
        fechar();
        throw;
    }
    aoAbrir();
}

// This overload executes an already prepared Comando. On failure it also closes the statement's
// cursor, so the command can be executed again.
void ClientDataSet::abrir(Comando &comando, const Valores &parametros)
{
    fechar();
    TransacaoDaOperacao transacao(comando.conexao());
    Declaracao &declaracao = comando.declaracao();
    declaracao.executar(transacao.handle(), parametros);
    for (const DefinicaoCampo &d : declaracao.colunas())
        m_colunas.emplace_back(d);
    try {
        buscarTodas(declaracao, m_colunas);
        transacao.concluir();
    } catch (...) {
        declaracao.fecharCursor();
        fechar();
        throw;
    }
    aoAbrir();
}

// The definitions are taken by value and moved into the new columns; the dataset opens with no
// rows.
void ClientDataSet::criar(std::vector<DefinicaoCampo> campos)
{
    fechar();
    for (DefinicaoCampo &d : campos)
        m_colunas.emplace_back(std::move(d));
    aoAbrir();
}

// Common end of every way of opening: the rows in m_colunas become the dataset's rows.
void ClientDataSet::aoAbrir()
{
    // The row count comes from the first column. A dataset with no fields has no rows.
    const size_t n = m_colunas.empty() ? 0 : m_colunas[0].quantidadeLinhas();
    m_excluida.assign(n, 0);
    // m_ordem starts as the physical order 0..n-1, and m_excluida marks every row as not deleted.
    m_ordem.resize(n);
    for (size_t i = 0; i < n; ++i)
        m_ordem[i] = static_cast<int>(i);
    m_estado = Estado::Navegando;
    // The index name survives a reopen. If its fields no longer exist, the index is dropped and
    // the view rebuilt in plain order before the error is rethrown, so the dataset stays open.
    if (!m_nomeIndice.isEmpty()) {
        try {
            m_camposIndice = indicesDeCampos(m_nomeIndice);
        } catch (...) {
            m_nomeIndice.clear();
            reconstruirVisao();
            throw;
        }
    }
    reconstruirVisao();
    // Every opening ends with the cursor on the first row of the view.
    primeiro();
}

void ClientDataSet::fechar()
{
    m_colunas.clear();
    m_excluida.clear();
    m_ordem.clear();
    m_visao.clear();
    m_camposIndice.clear();
    m_alteradas.clear();
    m_alteracoes.clear();
    m_copiaEdicao.clear();
    // Closed, there is no current row: position -1 with both bof and eof set.
    m_posicao = m_linhaAtual = -1;
    m_bof = m_eof = true;
    m_estado = Estado::Inativo;
}

std::vector<DefinicaoCampo> ClientDataSet::definicoes() const
{
    std::vector<DefinicaoCampo> r;
    for (const Coluna &c : m_colunas)
        r.push_back(c.definicao());
    return r;
}

// The lookup ignores case, returns the first match, and gives -1 when no field has the name.
int ClientDataSet::indiceCampo(const QString &nome) const
{
    for (size_t i = 0; i < m_colunas.size(); ++i)
        if (m_colunas[i].definicao().nome.compare(nome, Qt::CaseInsensitive) == 0)
            return static_cast<int>(i);
    return -1;
}

Campo ClientDataSet::procurarCampo(const QString &nome) const
{
    const int i = indiceCampo(nome);
    // Unlike campo(), a missing name returns an invalid Campo instead of throwing. const_cast lets
    // the Campo write through this dataset.
    return i < 0 ? Campo() : Campo(const_cast<ClientDataSet *>(this), i);
}

Campo ClientDataSet::campo(const QString &nome) const
{
    const int i = indiceCampo(nome);
    if (i < 0)
        throw Erro(QStringLiteral("Campo '%1' não encontrado.").arg(nome));
    return Campo(const_cast<ClientDataSet *>(this), i);
}

Campo ClientDataSet::campo(int indice) const
{
    if (indice < 0 || indice >= quantidadeCampos())
        throw Erro(QStringLiteral("Campo número %1 não existe.").arg(indice));
    return Campo(const_cast<ClientDataSet *>(this), indice);
}

void ClientDataSet::exigirAtivo() const
{
    if (!ativo())
        throw Erro(QStringLiteral("O conjunto de dados está fechado."));
}

void ClientDataSet::posicionar(int posicao)
{
    // m_posicao indexes the view and m_linhaAtual is the physical row it maps to; both are -1 when
    // the view is empty.
    m_posicao = m_visao.empty() ? -1 : posicao;
    m_linhaAtual = m_posicao < 0 ? -1 : m_visao[m_posicao];
}

void ClientDataSet::primeiro()
{
    garantirNavegacao();
    posicionar(0);
    m_bof = true;
    // bof is set even with rows, while eof is set only when the view is empty, so a loop "until
    // eof" visits every row.
    m_eof = m_visao.empty();
}

void ClientDataSet::ultimo()
{
    garantirNavegacao();
    posicionar(static_cast<int>(m_visao.size()) - 1);
    m_eof = true;
    m_bof = m_visao.empty();
}

void ClientDataSet::proximo()
{
    garantirNavegacao();
    // At the last row, proximo only sets eof and stays on that row.
    if (m_posicao + 1 < quantidadeRegistros()) {
        posicionar(m_posicao + 1);
        m_bof = false;
    } else {
        m_eof = true;
    }
}

void ClientDataSet::anterior()
{
    garantirNavegacao();
    if (m_posicao > 0) {
        posicionar(m_posicao - 1);
        m_eof = false;
    } else {
        m_bof = true;
    }
}

void ClientDataSet::irPara(int numeroRegistro)
{
    garantirNavegacao();
    // Record numbers count from 1 within the current view, not physical rows.
    if (numeroRegistro < 1 || numeroRegistro > quantidadeRegistros())
        throw Erro(QStringLiteral("Registro %1 fora do intervalo (1 a %2).").arg(numeroRegistro).arg(quantidadeRegistros()));
    posicionar(numeroRegistro - 1);
    m_bof = m_eof = false;
}

bool ClientDataSet::irParaMarcador(int marcador)
{
    garantirNavegacao();
    // The marker is a physical row number. It is not found when the row is outside the current
    // view.
    const auto p = std::find(m_visao.begin(), m_visao.end(), marcador);
    if (p == m_visao.end())
        return false;
    posicionar(static_cast<int>(p - m_visao.begin()));
    m_bof = m_eof = false;
    return true;
}

int ClientDataSet::linhaVisivel(int numeroRegistro, int campo) const
{
    // This maps a 1-based record number of the view to its physical row, after checking both the
    // record number and the field number.
    if (numeroRegistro < 1 || numeroRegistro > quantidadeRegistros() || campo < 0 || campo >= quantidadeCampos())
        throw Erro(QStringLiteral("Registro %1, campo %2: fora do conjunto de dados.").arg(numeroRegistro).arg(campo));
    return m_visao[numeroRegistro - 1];
}

Valor ClientDataSet::valorEm(int numeroRegistro, int campo) const
{
    return m_colunas[campo].valor(linhaVisivel(numeroRegistro, campo));
}

QString ClientDataSet::textoEm(int numeroRegistro, int campo) const
{
    return m_colunas[campo].comoTexto(linhaVisivel(numeroRegistro, campo));
}

void ClientDataSet::salvarXml(const QString &arquivo)
{
    garantirNavegacao();
    DataPacketXml::salvar(*this, arquivo);
}

void ClientDataSet::carregarXml(const QString &arquivo)
{
    DataPacketXml::carregar(*this, arquivo);
}
