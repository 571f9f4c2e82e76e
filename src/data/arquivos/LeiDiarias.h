#pragma once
// The daily-allowance laws file, "LeiDiarias2013.xml" in the year's folder of this workstation
// (CaminhoDB "D"): the laws that authorize and grant daily allowances, which the accounting
// product has no register for. The law screen writes it, the laws and acts registry gives each
// law its court code from it, and the Diaria layout needs it to exist.
//
// It is a client-dataset XML file (DataPacketXml.h) of one row per law:
//   Lei (text 10), AnoLei (text 4), Data and DataPubLei (timestamps), NumeroAto (text 10),
//   AnoAto (text 4), TipoDocumento ("1 - Lei Ordinária" ...: the court's type code, " - ", its
//   name) and TipoLei ("1 - Autorização de Diária" or "2 - Concessão de Diária").
//
// A file is written whole under a temporary name and then takes its name, so a failed save
// leaves the previous file as it was. A file that cannot be read, is not in this format or
// lacks one of the fields raises Erro naming the file: it is never taken for an empty list.
#include <QString>
#include <QStringList>

class ClientDataSet;

namespace leidiarias {

inline const QString nomeArquivo = QStringLiteral("LeiDiarias2013.xml");

// The choices of the two list columns, as stored.
const QStringList &tiposDocumento();
const QStringList &tiposLei();

// Where the file is for the VORN.INI in use (the year's folder is made when missing).
QString caminho();

// `lista` becomes an empty list of the file's fields.
void criar(ClientDataSet &lista);
// Reads the file into `lista` (see above for a damaged file).
void carregar(ClientDataSet &lista, const QString &arquivo);
// Writes `lista` whole to the file (pending edits are posted first).
void salvar(ClientDataSet &lista, const QString &arquivo);

// The court's type code of a "Tipo de Documento" ("3 - Decreto" -> 3; 0 when there is none),
// and its name ("Decreto": the text from the fifth character, at most 50 characters).
int codigoTipo(const QString &tipoDocumento);
QString nomeTipo(const QString &tipoDocumento);

// An entry that grants allowances ("2 - ...") may not be a plain law ("1 - ..."): the message
// that says so, or "" when the entry is acceptable.
QString recusaDoTipo(const QString &tipoLei, const QString &tipoDocumento);

} // namespace leidiarias
