#pragma once
// The official publication organs (PR_ORGAOOFICIAL) without widgets: the kinds of organ, the
// checks before an organ is saved, the check of the procurement process typed, and the code a
// new organ receives.
#include <QString>
#include <QStringList>

#include <optional>

class ConexaoFirebird;

// "1 - Empresa Contratada - Órgão Oficial" ... "4 - Veículo de Publicação Não Oficial".
const QStringList &tiposOrgao();

// The fields the checks read, as on screen.
struct OrgaoEditado {
    bool inclusao = false;
    int codigo = 0;
    QString CODIF, NUMLIC, TIPOORGAO, LEI, ANOLEI, DTLEI;
};

enum class CampoOrgao { Nenhum, Fornecedor, Licitacao, Lei, AnoLei, DataLei };

// The first check that fails, told to the user; Nenhum when the organ may be saved. Only a new
// organ is refused for a supplier that already has an active one.
CampoOrgao validarOrgao(ConexaoFirebird &conexao, const OrgaoEditado &orgao);

// The check on leaving the process number: an untouched field ("" or the mask's "/") asks
// nothing; a process that does not exist or is not closed is told ("Aviso") but not refused.
// Answers the process's NUMLIC when it exists.
std::optional<int> conferirLicitacao(ConexaoFirebird &conexao, const QString &proclic);

// The code of a new organ: the highest code of the table plus one (codes are never reused while
// their organ exists and never change).
int proximoCodigoOrgao(ConexaoFirebird &conexao);
