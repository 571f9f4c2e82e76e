#pragma once
// Where the databases and the working folders are, for a short location code.
//
// VORN.INI (section VORN) names the fiscal year, the database server, the server's operating
// system and two views of the same data folder: as the server sees it (Caminho_Base_Dados)
// and as this workstation sees it (Diretorio_Servidor). From these CaminhoDB derives
//   "B"   the year's database folder, "host:path" in server mode (append "VORN<year>.FDB")
//   "BA"  the previous year's one ("BA2", "BA3": two, three years back)
//   "TB"  the TABDEF folder of the court's account plan database
//   "TD"  the TABDEF folder as this workstation sees it
//   "D"   the year's folder on this workstation (run logs, error logs)
// and a few more (see the rule tables in CaminhoDB.cpp).
//
// Paths the server sees use the server's separator ("/" when SO_Servidor is "LINUX", else
// "\"); paths this workstation sees use the workstation separator.
#include "core/Erro.h"

#include <QString>

class ArquivoIni;

// The VORN section's keys that locate things, as read (defaults applied).
struct ConfiguracaoVorn {
    QString ano;                     // Ano
    QString servidor;                // Servidor; empty: local mode
    QString servidorTabdef;          // ServidorTABDEF
    QString soServidor = QStringLiteral("WINDOWS"); // SO_Servidor
    QString caminhoBaseDados;        // Caminho_Base_Dados
    QString diretorioServidor;       // Diretorio_Servidor
    QString caminhoBaseDadosTabdef;  // Caminho_Base_Dados_TABDEF
    QString diretorioServidorTabdef; // Diretorio_Servidor_TABDEF

    static ConfiguracaoVorn de(const ArquivoIni &ini);
};

// The settings of the VORN.INI this user reads, read now.
ConfiguracaoVorn lerConfiguracaoVorn();

// A location and the workstation folder that must exist for it (empty: none).
struct LocalCaminhoDB {
    QString caminho;
    QString pastaACriar;
};

// The location for `Tipo`, computed from the settings alone: no file is read, no folder made.
// Raises Erro when the code needs the year minus n and Ano (or n) is not a number.
LocalCaminhoDB montarCaminhoDB(const QString &Tipo, const ConfiguracaoVorn &cfg, QChar separadorEstacao);

// The location for `Tipo`, making the folder the code asks for (with all its parents).
// Raises Erro "Não é possível criar o diretório: <folder>" when it cannot be made.
QString CaminhoDB(const QString &Tipo, const ConfiguracaoVorn &cfg, QChar separadorEstacao);

// The location for `Tipo` from VORN.INI as it is now, with this workstation's separator.
QString CaminhoDB(const QString &Tipo);

// The VORN.INI keys that build the database locations, with their values now, for the
// messages of a failed connection: "chaves Ano (2014), Servidor (vazio: modo local) e
// Caminho_Base_Dados (/srv/vorn/) da seção [VORN] do VORN.INI em /opt/varquel/VORN.INI".
QString chavesDoCaminhoDB();

// A path cut just after its first "VORN_8" (found in any case, written in upper case):
// "\\srv\vorn_8\cidades\x\" -> "\\srv\VORN_8". Unchanged when it has none.
QString cortarVorn8(const QString &caminho);
