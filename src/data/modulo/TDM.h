#pragma once
// The data module: the one way to the accounting databases. It owns the connections (each
// connects on first use and stays open), the client datasets more than one screen uses, the
// statement object for statements without rows, the transaction handle TD that screens use to
// group changes, and the run's validation log CdsLogErros.
//
// One instance for the life of the program, reached through DM().
#include "data/firebird/ConexaoFirebird.h"
#include "data/firebird/Transacao.h"
#include "data/modulo/ConsultaDM.h"

#include <QStringList>
#include <memory>

// Statements that return no rows, on the year's database (UPDATE, INSERT, DELETE, ALTER
// TABLE, SET GENERATOR). Outside TD each statement commits on its own.
class ComandoAtualizacao {
public:
    explicit ComandoAtualizacao(ConexaoFirebird &conexao) : m_conexao(conexao) {}
    qint64 executar(const QString &sql, const Valores &parametros = {});

private:
    ConexaoFirebird &m_conexao;
};

// The transaction handle that screens use to group changes on the year's database: begin,
// apply the pending changes, commit; roll back on any error.
class TransacaoTD {
public:
    explicit TransacaoTD(ConexaoFirebird &conexao) : m_conexao(conexao) {}
    void iniciar();     // begins when none is active
    void confirmar();   // commits and releases
    void desfazer();    // rolls back and releases (no-op when none is active)
    bool ativa() const { return m_transacao != nullptr; }

private:
    ConexaoFirebird &m_conexao;
    std::unique_ptr<Transacao> m_transacao;
};

class TDM {
public:
    TDM();
    ~TDM();
    TDM(const TDM &) = delete;
    TDM &operator=(const TDM &) = delete;

    // ---- Connections (each connects on first use)
    ConexaoFirebird Conexao;       // the year's database
    ConexaoFirebird ConexaoAnt;    // the previous year's database
    ConexaoFirebird ConexaoPCASP;  // the court's account plan, TCE_PCASP.FDB

    // Base folder of the generated files: Diretorio_Servidor + "VARQUEL2014/", set when
    // Conexao connects.
    QString VarLocalServidor;
    QString VarLocalArquivos;

    // ---- General-purpose datasets
    ConsultaDM CdsAux, CdsAux2, CdsAux3, CdsAux4, cdsAUXILIAR;
    ConsultaDM CdsAux_Ant, QRAUX_ANT;
    ComandoAtualizacao qrAtualiza;
    TransacaoTD TD;

    // ---- Shared datasets with fixed SQL (reabrir() opens them)
    ConsultaDM CdsCliente, CdsEntidade, CdsEmpresa, CdsLogo, CdsLeiAto, CdsPessoa;
    ConsultaDM CdsTabAutorizador, CdsRectab_Origem, CdsEvento_PCASP, cdsLicitacaoEnvioMes;
    ConsultaDM cdsLANContabil;
    ClientDataSet CdsAgrupamentoBem_XML, CdsXML_PPA;

    // The run's validation log: ARQUIVO, LINHA, DESCRICAO, RESOLVER, DATA, HORA.
    ClientDataSet CdsLogErros;
    void criarCdsLogErros();  // closes it and creates it anew, empty, with its six fields

    // ---- Operations
    // True when month `mes` ("03") of entity `idpessoa` in year `mexer` is locked against
    // renumbering; the user has then been told why.
    bool TRAVA_ENTIDADE(const QString &idpessoa, const QString &mes, const QString &mexer);
    // Name of the Firebird generation that created the year's database ("FireBird 2.5" ...).
    QString VERSAO_FIREBIRD();
    // Applies the pending changes of CdsEntidade in TD allowing at most `limiteErros`
    // failures, each shown through Tratar_Erro; answers the number of failures.
    int aplicarEntidade(int limiteErros);
    // Before-post and after-post of cdsLicitacaoEnvioMes: checks and pads ENVIOTCE, posts and
    // applies it at once; false (with the warning shown and the edit cancelled) when refused.
    bool gravarLicitacaoEnvioMes();

private:
    void ConexaoBeforeConnect(ConexaoFirebird &c);
    void ConexaoAntBeforeConnect(ConexaoFirebird &c);
    void ConexaoPCASPBeforeConnect(ConexaoFirebird &c);
};

// The data module of the program, created on first use.
TDM &DM();
// Ends the data module (its connections close); the next DM() creates a new one. Tests use it
// between fixture databases; the program at exit.
void encerrarDM();

// The court's financial document types, in order ("4" and "12" are not valid).
extern const QStringList TIPODOCFINAN_TCE;

// True when the database `Caminho` can be opened in the location of code `Tipo` (its first
// "D" read as "B": "TD" looks in "TB"). Never raises and shows nothing.
bool StatusConexao(const QString &Caminho, const QString &Tipo);

// Maps an on-disk structure version ("11.2") to the Firebird generation's name.
QString nomeVersaoFirebird(const QString &versaoOds);

// The ENVIOTCE a user typed, as stored ("7" -> "07", blank -> ""), or nothing when refused.
std::optional<QString> normalizarEnvioTCE(const QString &digitado);
