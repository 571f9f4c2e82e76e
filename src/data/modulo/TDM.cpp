/*
 * Builds and runs the single data module. The constructor binds each dataset to one of three
 * Firebird connections and installs before-connect hooks; each hook checks the client library and
 * then sets its connection's parameters, so nothing connects until first use. Statements without
 * rows go through ComandoAtualizacao, and grouped changes go through TransacaoTD, whose handle
 * lives only from iniciar until confirmar or desfazer. The remaining functions lock months against
 * renumbering, name the Firebird generation, probe whether a database opens, and save CdsEntidade
 * and cdsLicitacaoEnvioMes. DM() creates the instance lazily and encerrarDM() destroys it.
 */
#include "data/modulo/TDM.h"

#include "core/Interacao.h"
#include "core/config/CaminhoDB.h"
#include "core/config/VornIni.h"
#include "data/erros/ErrosConexao.h"
#include "data/erros/TrataErros.h"
#include "data/firebird/ErroFirebird.h"
#include "data/modulo/ParametrosBanco.h"
#include "data/modulo/SqlModulo.h"

#include <QDate>
#include <QDir>
#include <QTime>

namespace {

const QString secaoVorn = QStringLiteral("VORN");
const QString tituloErroBase = QStringLiteral("Erro na Base de Dados");

// Holds the instance DM() creates; resetting it runs ~TDM, which rolls back any open TD.
std::unique_ptr<TDM> instancia;

// The connection cannot work without its client library: the user is told to update the
// installation and the program ends.
void exigirBibliotecaCliente(const QString &biblioteca)
{
    if (bibliotecaClienteDisponivel(biblioteca))
        return;
    const QString texto = mensagemBibliotecaClienteAusente(biblioteca);
    interacao().mensagem(tituloErroBase, texto, Icone::Erro);
    interacao().encerrarAplicacao();
    // Throwing keeps the hook from going on to set parameters and connect when the library is
    // absent.
    throw Erro(texto);
}

DefinicaoCampo definicao(const QString &nome, TipoCampo tipo, int tamanho = 0)
{
    DefinicaoCampo d;
    d.nome = nome;
    d.tipo = tipo;
    d.tamanho = tamanho;
    return d;
}

QString anoDoIni() { return lerVornIni(secaoVorn, QStringLiteral("Ano")); }

} // namespace

const QStringList TIPODOCFINAN_TCE = {
    QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("5"),
    QStringLiteral("6"), QStringLiteral("7"), QStringLiteral("8"), QStringLiteral("9"),
    QStringLiteral("10"), QStringLiteral("11"), QStringLiteral("13"), QStringLiteral("14"),
    QStringLiteral("15")};

// ---------------------------------------------------------------- statements and TD

qint64 ComandoAtualizacao::executar(const QString &sql, const Valores &parametros)
{
    return m_conexao.executar(sql, parametros);
}

void TransacaoTD::iniciar()
{
    // Calling iniciar twice keeps the first transaction rather than opening a second.
    if (!m_transacao)
        m_transacao = std::make_unique<Transacao>(m_conexao);
}

void TransacaoTD::confirmar()
{
    if (!m_transacao)
        return;
    // The handle is released only after the commit returns; if the commit throws, ativa() stays
    // true and desfazer can still roll back.
    m_transacao->confirmar();
    m_transacao.reset();
}

void TransacaoTD::desfazer()
{
    if (!m_transacao)
        return;
    // Moving the handle out first means TD is released even if the rollback throws, so a later
    // iniciar starts a fresh transaction.
    auto t = std::move(m_transacao);
    t->desfazer();
}

// ---------------------------------------------------------------- the module

TDM::TDM()
    : CdsAux(Conexao), CdsAux2(Conexao), CdsAux3(Conexao), CdsAux4(Conexao), cdsAUXILIAR(Conexao),
      CdsAux_Ant(ConexaoAnt), QRAUX_ANT(ConexaoAnt), qrAtualiza(Conexao), TD(Conexao),
      CdsCliente(Conexao, sqlModulo::cliente), CdsEntidade(Conexao, sqlModulo::entidade),
      CdsEmpresa(Conexao, sqlModulo::empresa), CdsLogo(Conexao, sqlModulo::logo),
      CdsLeiAto(Conexao, sqlModulo::leiAto), CdsPessoa(Conexao, sqlModulo::pessoa),
      CdsTabAutorizador(Conexao, sqlModulo::tabAutorizador),
      CdsRectab_Origem(Conexao, sqlModulo::rectabOrigem),
      CdsEvento_PCASP(ConexaoPCASP, sqlModulo::eventoPcasp),
      cdsLicitacaoEnvioMes(Conexao, sqlModulo::licitacaoEnvioMes), cdsLANContabil(Conexao)
{
    // The connections are declared ahead of the datasets in TDM.h, so they already exist when the
    // initialiser list binds the datasets to them.
    CdsAux2.limparIndiceAoFechar(true);
    CdsEmpresa.definirIndice(QStringLiteral("EMPRESA"));
    CdsRectab_Origem.definirIndice(QStringLiteral("CODRE_ORIGEM"));
    Conexao.definirAntesDeConectar([this](ConexaoFirebird &c) { ConexaoBeforeConnect(c); });
    ConexaoAnt.definirAntesDeConectar([this](ConexaoFirebird &c) { ConexaoAntBeforeConnect(c); });
    ConexaoPCASP.definirAntesDeConectar([this](ConexaoFirebird &c) { ConexaoPCASPBeforeConnect(c); });
    criarCdsLogErros();
}

// Work grouped in TD and never confirmed is rolled back, not committed, when the module ends.
TDM::~TDM() { TD.desfazer(); }

void TDM::ConexaoBeforeConnect(ConexaoFirebird &c)
{
    exigirVornIni();
    const QString biblioteca = bibliotecaClienteConfigurada(bibliotecaClientePadrao());
    exigirBibliotecaCliente(biblioteca);
    const QString dir = lerVornIni(secaoVorn, QStringLiteral("Diretorio_Servidor"), QStringLiteral("C:\\VORN_8\\"));
    // With the default directory this yields C:\VORN_8\VARQUEL2014 followed by the platform
    // separator; VarLocalArquivos starts out as the same folder.
    VarLocalServidor = dir + QStringLiteral("VARQUEL2014") + QDir::separator();
    VarLocalArquivos = VarLocalServidor;
    QDir().mkdir(VarLocalServidor);  // one level: the base folder itself must exist
    c.definirParametros(parametrosConexao(localBancoDoExercicio(), biblioteca));
}

void TDM::ConexaoAntBeforeConnect(ConexaoFirebird &c)
{
    const QString biblioteca = bibliotecaClienteConfigurada(bibliotecaClientePadrao());
    exigirBibliotecaCliente(biblioteca);
    bool ok = false;
    const int ano = anoDoIni().trimmed().toInt(&ok);
    // A missing or non-numeric Ano stops the connection with an Erro instead of naming a file for
    // a meaningless year.
    if (!ok)
        throw Erro(QStringLiteral("Ano inválido no VORN.INI: ") + anoDoIni());
    // Ano 2014 in VORN.INI opens VORN2013.FDB in the folder CaminhoDB gives for "BA".
    const QString banco = CaminhoDB(QStringLiteral("BA")) + QStringLiteral("VORN") + QString::number(ano - 1)
                          + QStringLiteral(".FDB");
    // The previous year's connection names no character set (NONE): its texts arrive as stored.
    c.definirParametros(parametrosConexao(banco, biblioteca, QString()));
}

void TDM::ConexaoPCASPBeforeConnect(ConexaoFirebird &c)
{
    const QString biblioteca = bibliotecaClienteConfigurada(bibliotecaClientePadrao());
    exigirBibliotecaCliente(biblioteca);
    const QString arquivo = QStringLiteral("TCE_PCASP.FDB");
    // The probe passes "TD", which StatusConexao reads as "TB", the same folder the parameters
    // below use.
    if (!StatusConexao(arquivo, QStringLiteral("TD"))) {
        const QString texto = QStringLiteral("Base de Dados do sistema não encontrada ") + arquivo
                              + QStringLiteral("!!! O Sistema será finalizado.");
        interacao().mensagem(tituloErroBase, texto, Icone::Erro);
        interacao().encerrarAplicacao();
        throw Erro(texto);
    }
    c.definirParametros(parametrosConexao(CaminhoDB(QStringLiteral("TB")) + arquivo, biblioteca));
}

void TDM::criarCdsLogErros()
{
    CdsLogErros.fechar();
    CdsLogErros.criar({
        definicao(QStringLiteral("ARQUIVO"), TipoCampo::Texto, 50),
        definicao(QStringLiteral("LINHA"), TipoCampo::Inteiro),
        definicao(QStringLiteral("DESCRICAO"), TipoCampo::Texto, 5000),
        definicao(QStringLiteral("RESOLVER"), TipoCampo::Texto, 5000),
        definicao(QStringLiteral("DATA"), TipoCampo::Data),
        definicao(QStringLiteral("HORA"), TipoCampo::Hora),
    });
}

// ---------------------------------------------------------------- lock and version

bool TDM::TRAVA_ENTIDADE(const QString &idpessoa, const QString &mes, const QString &mexer)
{
    const QString titulo = QStringLiteral("Procedimento Bloqueado");
    // Months of 2013 of this entity were sent before the lock existed: they stay locked here.
    if (mes <= QLatin1String("05") && idpessoa == QLatin1String("9875") && mexer == QLatin1String("2013")) {
        interacao().mensagem(titulo,
                             QStringLiteral("Mês já fechado ou enviado ao TCE!!!\rTravado internamente no módulo "
                                            "Varquel para evitar conflito de código sequêncial"),
                             Icone::Erro);
        return true;
    }
    // Reopening CdsAux replaces whatever a caller had open in it.
    CdsAux.abrir(sqlModulo::travaDiario);
    const QString t = CdsAux.campo(QStringLiteral("T")).comoTexto().trimmed();
    if (t.isEmpty() || t == QLatin1String("00"))
        return false;
    // Months up to the lock month are locked: with T "04", mes "03" and "04" are refused and "05"
    // passes.
    if (t.toInt() >= mes.toInt()) {
        interacao().mensagem(titulo, QStringLiteral("Mês já fechado ou enviado ao TCE!!!"), Icone::Erro);
        return true;
    }
    return false;
}

QString nomeVersaoFirebird(const QString &versaoOds)
{
    static const QHash<QString, QString> nomes = {
        {QStringLiteral("10.0"), QStringLiteral("FireBird 1.0")},
        {QStringLiteral("10.1"), QStringLiteral("FireBird 1.5")},
        {QStringLiteral("11.0"), QStringLiteral("FireBird 2.0")},
        {QStringLiteral("11.1"), QStringLiteral("FireBird 2.1")},
        {QStringLiteral("11.2"), QStringLiteral("FireBird 2.5")},
    };
    // An unlisted version keeps its number: "12.0" gives "FireBird OSD 12.0".
    return nomes.value(versaoOds, QStringLiteral("FireBird OSD ") + versaoOds);
}

QString TDM::VERSAO_FIREBIRD()
{
    // A connection of its own, closed whatever happens, as the version reader always was.
    ConexaoFirebird leitor(parametrosConexao(localBancoDoExercicio(),
                                             bibliotecaClienteConfigurada(bibliotecaClientePadrao())));
    // leitor is a local, so it closes when the function returns or throws, independent of Conexao.
    return nomeVersaoFirebird(leitor.versaoOds().texto());
}

bool StatusConexao(const QString &Caminho, const QString &Tipo)
{
    try {
        QString tipo = Tipo;
        // Only the first D is swapped: "TD" becomes "TB", and a code without a D is used as given.
        const qsizetype d = tipo.indexOf(QLatin1Char('D'));
        if (d >= 0)
            tipo[d] = QLatin1Char('B');
        ConexaoFirebird teste(parametrosConexao(CaminhoDB(tipo) + Caminho,
                                                bibliotecaClienteConfigurada(bibliotecaClientePadrao())));
        teste.conectar();
        teste.desconectar();
        return true;
    } catch (...) {
        return false;
    }
}

// ---------------------------------------------------------------- saving shared datasets

int TDM::aplicarEntidade(int limiteErros)
{
    OpcoesAplicacao opcoes;
    opcoes.tabela = QStringLiteral("TABEMPRESA");
    opcoes.camposChave = QStringLiteral("EMPRESA");
    opcoes.limiteErros = limiteErros;
    // The handler only reports each failure; stopping at limiteErros is left to aplicarAlteracoes.
    opcoes.aoFalhar = [](const ErroFirebird &e) { Tratar_Erro(e.mensagem()); };
    return CdsEntidade.aplicarAlteracoes(Conexao, opcoes);
}

std::optional<QString> normalizarEnvioTCE(const QString &digitado)
{
    const QString valor = digitado.trimmed();
    // A blank entry is accepted and stored as an empty text rather than refused.
    if (valor.isEmpty())
        return QString();
    bool ok = false;
    const int mes = valor.toInt(&ok);
    if (!ok || mes < 1 || mes > 12)
        return std::nullopt;
    // "7" becomes "07"; two-digit months pass unchanged.
    return valor.rightJustified(2, QLatin1Char('0'));
}

bool TDM::gravarLicitacaoEnvioMes()
{
    const Campo envio = cdsLicitacaoEnvioMes.campo(QStringLiteral("ENVIOTCE"));
    const std::optional<QString> valor = normalizarEnvioTCE(envio.comoTexto());
    if (!valor) {
        interacao().mensagem(QStringLiteral("Aviso"), QStringLiteral("O Mês deve ser entre 1 e 12"), Icone::Aviso);
        // Clearing the field and then cancelling leaves the row as it was before the edit, and
        // nothing is applied.
        envio.limpar();
        cdsLicitacaoEnvioMes.cancelar();
        return false;
    }
    envio.definir(*valor);
    cdsLicitacaoEnvioMes.gravar();
    OpcoesAplicacao opcoes;
    opcoes.tabela = QStringLiteral("CADLIC");
    opcoes.camposChave = QStringLiteral("NUMLIC");
    // Applied against Conexao keyed on NUMLIC; its result is not checked, so true means only that
    // the value passed validation.
    cdsLicitacaoEnvioMes.aplicarAlteracoes(Conexao, opcoes);
    return true;
}

// ---------------------------------------------------------------- the instance

TDM &DM()
{
    // Created on the first call rather than at static initialisation, so the INI file and the
    // connections are touched only once the program asks; after encerrarDM the next call builds a
    // fresh module.
    if (!instancia)
        instancia = std::make_unique<TDM>();
    return *instancia;
}

void encerrarDM() { instancia.reset(); }
