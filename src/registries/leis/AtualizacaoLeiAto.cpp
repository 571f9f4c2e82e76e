/*
 * Refreshes the PR_LEIATO registry in one transaction, from the acts lerAtosDoBanco finds for the
 * client's exercise plus those of the daily-laws file. Atualizacao reserves the code counter,
 * deletes PPA rows whose law is gone and indexes the existing rows by chave. It then inserts each
 * unknown act under the next code, or updates a known act whose values changed, and finally stores
 * the last code used. A Firebird error skips the commit, is reported and yields a Falhou result.
 */
#include "registries/leis/AtualizacaoLeiAto.h"

#include "core/Erro.h"
#include "core/Interacao.h"
#include "data/arquivos/LeiDiarias.h"
#include "data/dataset/ClientDataSet.h"
#include "data/erros/TrataErros.h"
#include "data/firebird/ConexaoFirebird.h"
#include "data/firebird/ErroFirebird.h"
#include "data/firebird/Transacao.h"

#include <QFileInfo>
#include <QHash>

namespace {

// The same table as db/schema/64_leis_atos.sql, for a database that predates it; its one row
// starts at the highest code the registry holds.
const QString sqlTabelaCodigoExiste =
    QStringLiteral("SELECT COUNT(*) FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = 'PR_LEIATO_CODIGO'");
// Holds a single counter row. garantirTabelaCodigo creates it when missing, before the transaction
// opens.
const QString sqlCriarTabelaCodigo = QStringLiteral("CREATE TABLE PR_LEIATO_CODIGO (ULTIMO INTEGER NOT NULL)");
const QString sqlMaiorCodigo = QStringLiteral("SELECT COALESCE(MAX(CODIGO), 0) FROM PR_LEIATO");

// Also takes the row's lock: a second workstation refreshing at the same time waits here and
// then fails, instead of handing out the same codes.
const QString sqlReservarCodigos = QStringLiteral(
    "UPDATE PR_LEIATO_CODIGO SET ULTIMO = MAXVALUE(ULTIMO, (SELECT COALESCE(MAX(CODIGO), 0) FROM PR_LEIATO))");
// Runs only when the reservation touched no row, i.e. the counter table is empty. It seeds the row
// with the highest code.
const QString sqlPrimeiroCodigo =
    QStringLiteral("INSERT INTO PR_LEIATO_CODIGO (ULTIMO) SELECT COALESCE(MAX(CODIGO), 0) FROM PR_LEIATO");
const QString sqlUltimoCodigo = QStringLiteral("SELECT MAX(ULTIMO) FROM PR_LEIATO_CODIGO");
const QString sqlGuardarCodigo = QStringLiteral("UPDATE PR_LEIATO_CODIGO SET ULTIMO = ?");

// Only rows from PPA_CADASTRO are removed, and only when no plan still has that law; the count
// becomes retirados.
const QString sqlRetirarPlanos = QStringLiteral(
    "DELETE FROM PR_LEIATO L WHERE L.TB = 'PPA_CADASTRO'"
    " AND NOT EXISTS (SELECT 1 FROM PPA_CADASTRO P WHERE P.CODLEI = L.VORN_CODIGO)");

// Ordered by CODIGO so the lowest code of a repeated act is met first. Its columns after CODIGO
// line up with comoTextos of valoresDoAto plus the flag, which lets registrar compare the two
// lists.
const QString sqlRegistro = QStringLiteral(
    "SELECT CODIGO, VORN_CODIGO, VORN_LEIATO, VORN_CAD, TB, TIPO, ESCOPO, TIPO_COD, ESCOPO_COD, DTLEI, ANOLEI,"
    " ANOINICIAL, EXCLUIDO_SIMAM FROM PR_LEIATO ORDER BY CODIGO");

const QString sqlIncluir = QStringLiteral(
    "INSERT INTO PR_LEIATO (CODIGO, VORN_CODIGO, VORN_LEIATO, VORN_CAD, TB, TIPO, ESCOPO, TIPO_COD, ESCOPO_COD,"
    " DTLEI, ANOLEI, ANOINICIAL, EXCLUIDO_SIMAM, ENVIADO_TCE) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 'N', 'N')");

// A blank EXCLUIDO_SIMAM becomes 'N' and any other value is kept. The row's code is the last
// parameter.
const QString sqlAtualizar = QStringLiteral(
    "UPDATE PR_LEIATO SET VORN_CODIGO = ?, VORN_LEIATO = ?, VORN_CAD = ?, TB = ?, TIPO = ?, ESCOPO = ?,"
    " TIPO_COD = ?, ESCOPO_COD = ?, DTLEI = ?, ANOLEI = ?, ANOINICIAL = ?,"
    " EXCLUIDO_SIMAM = CASE WHEN COALESCE(TRIM(EXCLUIDO_SIMAM), '') = '' THEN 'N' ELSE EXCLUIDO_SIMAM END"
    " WHERE CODIGO = ?");

// An act's identity in the registry: its key in its source, its number, its table and its year
// of application.
QString chave(qint64 cod, const QString &lei, const QString &tb, const QString &anoInicial)
{
    // Parts are trimmed. For example, code 12, law " 7 ", table "PPA_CADASTRO" and an empty year
    // give "12|7|PPA_CADASTRO|".
    return QStringLiteral("%1|%2|%3|%4").arg(cod).arg(lei.trimmed(), tb.trimmed(), anoInicial.trimmed());
}

Valor textoOuNulo(const QString &texto)
{
    return texto.isEmpty() ? Valor() : Valor(texto);
}

// A date as the TIMESTAMP column holds it.
Valor dataHora(const Valor &data)
{
    return data.ehNulo() ? Valor() : Valor(QDateTime(data.comoData(), QTime(0, 0)));
}

// The values an act writes, in the order of the columns VORN_CODIGO to ANOINICIAL.
Valores valoresDoAto(const AtoFonte &a, int cod)
{
    // With the new code in front, these values fill sqlIncluir. With the row's code appended
    // behind, they fill sqlAtualizar.
    return {cod, textoOuNulo(a.LEI), a.VORN_CAD, a.TB, textoOuNulo(a.TIPO), textoOuNulo(a.ESCOPO), a.TIPO_COD,
            a.ESCOPO_COD, dataHora(a.DTLEI), textoOuNulo(a.ANOLEI), textoOuNulo(a.ANOINICIAL)};
}

// A registry row as read, to tell whether an act found again changed.
struct LinhaRegistro {
    int codigo = 0;
    QStringList valores;  // VORN_CODIGO to ANOINICIAL as text, and EXCLUIDO_SIMAM
};

QStringList comoTextos(const Valores &valores)
{
    QStringList r;
    for (const Valor &v : valores)
        r << v.comoTexto().trimmed();
    return r;
}

class Atualizacao {
public:
    Atualizacao(ConexaoFirebird &conexao, ResultadoAtualizacaoLeiAto &r) : m_conexao(conexao), m_r(r) {}

    void executar(const std::vector<AtoFonte> &diarias)
    {
        // The reservation comes first so the counter row is locked before anything else. Retiring
        // precedes lerRegistro so deleted rows are not matched. Database acts come before the
        // file's.
        reservarCodigos();
        m_r.retirados = static_cast<int>(m_conexao.executar(sqlRetirarPlanos));
        lerRegistro();
        std::vector<AtoFonte> atos = lerAtosDoBanco(m_conexao, m_r.exercicio);
        atos.insert(atos.end(), diarias.begin(), diarias.end());
        Aguarde aguarde(QStringLiteral("Aguarde!"), QStringLiteral("Atualizando Leis e Atos."),
                        static_cast<int>(atos.size()));
        for (const AtoFonte &ato : atos) {
            registrar(ato);
            aguarde.avancar();
            // Pending events are processed after each act so the progress window keeps painting.
            interacao().processarMensagensPendentes();
        }
        m_conexao.executar(sqlGuardarCodigo, {m_ultimo});
    }

private:
    void reservarCodigos()
    {
        if (m_conexao.executar(sqlReservarCodigos) == 0)
            m_conexao.executar(sqlPrimeiroCodigo);
        // After either statement the counter is at least the highest CODIGO, so new codes cannot
        // collide with existing ones.
        m_ultimo = static_cast<int>(ClientDataSet::consultar(m_conexao, sqlUltimoCodigo).valorEm(1, 0).comoInteiro());
    }

    void lerRegistro()
    {
        ClientDataSet registro = ClientDataSet::consultar(m_conexao, sqlRegistro);
        for (registro.primeiro(); !registro.eof(); registro.proximo()) {
            const Campo cod = registro.campo(QStringLiteral("VORN_CODIGO"));
            const QString k = chave(cod.comoInteiro(), registro.campo(QStringLiteral("VORN_LEIATO")).comoTexto(),
                                    registro.campo(QStringLiteral("TB")).comoTexto(),
                                    registro.campo(QStringLiteral("ANOINICIAL")).comoTexto());
            if (cod.nulo() || m_registro.contains(k))
                continue;  // the lowest code of a repeated act stands for it
            LinhaRegistro linha{static_cast<int>(registro.campo(QStringLiteral("CODIGO")).comoInteiro()), {}};
            // Index 0 is CODIGO, so the stored texts start at VORN_CODIGO.
            for (int i = 1; i < registro.quantidadeCampos(); ++i)
                linha.valores << registro.campo(i).comoTexto().trimmed();
            m_registro.insert(k, linha);
        }
    }

    void registrar(const AtoFonte &ato)
    {
        bool numero = false;
        const int cod = ato.COD.toInt(&numero);
        // An empty or non-integer COD is refused with its reason and nothing is written.
        if (!numero) {
            m_r.recusados.push_back({ato, ato.COD.isEmpty() ? QStringLiteral("ato sem número no cadastro de origem")
                                                            : QStringLiteral("o código do ato no cadastro de origem "
                                                                             "não é um número inteiro")});
            return;
        }
        const Valores valores = valoresDoAto(ato, cod);
        const QString k = chave(cod, ato.LEI, ato.TB, ato.ANOINICIAL);
        const auto achado = m_registro.constFind(k);
        if (achado == m_registro.cend()) {
            // Codes follow the counter: with m_ultimo at 40, the next two new acts get 41 and 42.
            // The new row enters m_registro with the 'N' the insert wrote, so the same act met
            // again in this run is matched instead of inserted twice.
            Valores insercao{++m_ultimo};
            insercao.insert(insercao.end(), valores.begin(), valores.end());
            m_conexao.executar(sqlIncluir, insercao);
            m_registro.insert(k, {m_ultimo, comoTextos(valores) << QStringLiteral("N")});
            ++m_r.incluidos;
            return;
        }
        // Counted for every act found, whether or not it is then updated.
        ++m_r.mantidos;
        QStringList novos = comoTextos(valores);
        // A blank stored flag is compared as "N". The update turns it into 'N', so a row differing
        // only by that blank flag is written once and then matches.
        novos << (achado->valores.last().isEmpty() ? QStringLiteral("N") : achado->valores.last());
        if (novos == achado->valores)
            return;
        Valores atualizacao = valores;
        atualizacao.push_back(achado->codigo);
        m_conexao.executar(sqlAtualizar, atualizacao);
        // The cache takes the new values so a later identical act in the run writes nothing.
        m_registro[k].valores = novos;
    }

    ConexaoFirebird &m_conexao;
    ResultadoAtualizacaoLeiAto &m_r;
    QHash<QString, LinhaRegistro> m_registro;
    int m_ultimo = 0;
};

void garantirTabelaCodigo(ConexaoFirebird &conexao)
{
    if (ClientDataSet::consultar(conexao, sqlTabelaCodigoExiste).valorEm(1, 0).comoInteiro() > 0)
        return;
    conexao.executar(sqlCriarTabelaCodigo);
}

QString exercicioDoCliente(ConexaoFirebird &conexao)
{
    const ClientDataSet cliente = ClientDataSet::consultar(conexao, QStringLiteral("SELECT MEXER FROM CADCLI"));
    const QString ano = cliente.vazio() ? QString() : cliente.textoEm(1, 0).trimmed();
    // Thrown as Erro before the try in LeiAto_Atualiza, so it is not turned into a Falhou result
    // but goes to the caller.
    if (ano.isEmpty())
        throw Erro(QStringLiteral("O exercício não está informado no cadastro do cliente (CADCLI.MEXER): "
                                  "as leis e atos não foram atualizados."));
    return ano;
}

std::vector<AtoFonte> leisDiarias(const QString &arquivo, const QString &exercicio)
{
    if (arquivo.isEmpty() || !QFileInfo::exists(arquivo))
        return {};
    ClientDataSet lista;
    leidiarias::carregar(lista, arquivo);
    return atosDasLeisDiarias(lista, exercicio);
}

} // namespace

ResultadoAtualizacaoLeiAto LeiAto_Atualiza(ConexaoFirebird &conexao, const QString &arquivoDiarias)
{
    ResultadoAtualizacaoLeiAto r;
    r.exercicio = exercicioDoCliente(conexao);
    const std::vector<AtoFonte> diarias = leisDiarias(arquivoDiarias, r.exercicio);
    try {
        garantirTabelaCodigo(conexao);
        Transacao transacao(conexao);
        Atualizacao(conexao, r).executar(diarias);
        transacao.confirmar();
    } catch (const ErroFirebird &e) {
        Tratar_Erro(e.mensagem());
        interacao().mensagem(QStringLiteral("Erro"), QStringLiteral("Erro ao Gravar o Registro!"), Icone::Erro);
        ResultadoAtualizacaoLeiAto falha;
        falha.situacao = ResultadoAtualizacaoLeiAto::Situacao::Falhou;
        falha.exercicio = r.exercicio;
        return falha;
    }
    return r;
}

int GERAR_CODIGO(ConexaoFirebird &conexao)
{
    garantirTabelaCodigo(conexao);
    const qint64 registro = ClientDataSet::consultar(conexao, sqlMaiorCodigo).valorEm(1, 0).comoInteiro();
    const qint64 dado = ClientDataSet::consultar(conexao, sqlUltimoCodigo).valorEm(1, 0).comoInteiro();
    // Takes the larger of the highest code and the counter, plus one: highest 30 and counter 42
    // give 43. The counter itself is not advanced.
    return static_cast<int>(std::max(registro, dado)) + 1;
}

QStringList textoResultado(const ResultadoAtualizacaoLeiAto &r)
{
    QStringList linhas{
        QStringLiteral("Leis e atos incluídos: %1").arg(r.incluidos),
        QStringLiteral("Mantidos (com o mesmo código): %1").arg(r.mantidos),
        QStringLiteral("Retirados (leis do PPA que não existem mais no VORN): %1").arg(r.retirados),
        QStringLiteral("Não incluídos: %1").arg(r.recusados.size()),
    };
    // One indented line per refused act: its table, its code or "(sem número)", and the reason.
    for (const AtoRecusado &a : r.recusados)
        linhas << QStringLiteral("  %1 %2: %3")
                      .arg(a.ato.TB, a.ato.COD.isEmpty() ? QStringLiteral("(sem número)") : a.ato.COD, a.motivo);
    return linhas;
}
