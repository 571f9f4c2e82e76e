#pragma once
// The client-dataset XML file format: the run's validation logs (ERROLOG_*.XML) are saved in
// it and the court's tables (e.g. PR_TipoAgrupamentoBem.XML) come in it.
//
//   <?xml version="1.0" standalone="yes"?>
//   <DATAPACKET Version="2.0">
//     <METADATA><FIELDS>
//       <FIELD attrname="ARQUIVO" fieldtype="string" WIDTH="50"/>
//       <FIELD attrname="LINHA" fieldtype="i4"/>
//       <FIELD attrname="VALOR" fieldtype="fixed" DECIMALS="2" WIDTH="15"/>
//       <FIELD attrname="OBS" fieldtype="bin.hex" SUBTYPE="Text"/>
//       <FIELD attrname="DATA" fieldtype="date"/>
//     </FIELDS><PARAMS/></METADATA>
//     <ROWDATA><ROW ARQUIVO="Orgao" LINHA="3" VALOR="1234.5" DATA="20140131"/></ROWDATA>
//   </DATAPACKET>
//
// One attribute per non-NULL field; numbers with a decimal point; dates "YYYYMMDD", times
// "HH:MM:SSmmm", timestamps "YYYYMMDDTHH:MM:SSmmm", booleans "TRUE"/"FALSE", long text as
// is, binary fields in base64. Rows are saved in their natural order (not the index's, and
// filtered rows too), so a save and a load give back the same rows in the same order.
// Files are written in UTF-8; files declaring ISO-8859-1 or Windows-1252 are read too.
#include <QByteArray>
#include <QString>

class ClientDataSet;

class DataPacketXml {
public:
    static QByteArray gerar(const ClientDataSet &dataset);
    // Writes the file whole or not at all (the previous file stays until the new one is done).
    static void salvar(const ClientDataSet &dataset, const QString &arquivo);
    // Replaces the dataset's fields and rows with those of the file. Throws Erro for a file
    // that cannot be read or is not in this format.
    static void ler(ClientDataSet &dataset, const QByteArray &conteudo);
    static void carregar(ClientDataSet &dataset, const QString &arquivo);
};
