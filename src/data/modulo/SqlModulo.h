/*
 * Inline constants give one shared copy of each text across translation units. TDM's constructor
 * hands most of them to its shared datasets, and TRAVA_ENTIDADE opens travaDiario itself in
 * CdsAux.
 */
#pragma once
// The fixed SQL texts of the data module's shared datasets.
#include <QString>

namespace sqlModulo {

inline const QString cliente = QStringLiteral("select * from cadcli");
inline const QString entidade = QStringLiteral("SELECT * FROM TABEMPRESA ORDER BY EMPRESA ASC");
inline const QString empresa = QStringLiteral("select * from TABEMPRESA");
inline const QString logo = QStringLiteral("select * from logo");
inline const QString leiAto = QStringLiteral("SELECT * FROM PR_LEIATO");
inline const QString pessoa = QStringLiteral("SELECT * FROM PR_PESSOAAM");
// The three nested REPLACE calls drop dots, dashes and slashes, so "123.456.789-00" comes out as
// "12345678900" and CPFs compare as digits only.
inline const QString tabAutorizador = QStringLiteral(
    "SELECT PODER, ORGAO, UNIDADE, REPLACE(REPLACE(REPLACE(CPF,'.',''),'-',''),'/','') AS \"CPF\" FROM TABAUTORIZADOR");
inline const QString rectabOrigem = QStringLiteral("SELECT A.CODRE AS \"CODRE_ORIGEM\", A.tipo \r\nFROM RECTAB A");
// EVENTOENTIDADE holds the first four characters of codigoaudesp. This dataset runs on
// ConexaoPCASP, not on the year's database.
inline const QString eventoPcasp = QStringLiteral(
    "SELECT A.evento, A.evento_tce,\r\n"
    "    CAST(SUBSTRING(A.codigoaudesp FROM 1 FOR 4) AS VARCHAR(4)) AS \"EVENTOENTIDADE\" FROM evento A\r\n"
    "WHERE\r\nA.uf = 'PR'\r\nAND A.ano >= 2013\r\nORDER BY A.EVENTO");
// A MODLIC code not listed in the CASE gives a NULL MODALIDADE. The subquery on CADCLI must answer
// a single row, or the statement fails.
inline const QString licitacaoEnvioMes = QStringLiteral(
    "SELECT A.proclic, A.numlic, A.numpro, A.ano AS ANOLIC, A.DISCR,\r\n"
    "CASE A.MODLIC\r\n"
    "  WHEN 'PP01' THEN 'PREGÃO PRESENCIAL'\r\n"
    "  WHEN 'PE01' THEN 'PREGÃO ELETRÔNICO'\r\n"
    "  WHEN 'CON4' THEN 'MAT / SERV - CONCORRENCIA'\r\n"
    "  WHEN 'DI01' THEN 'DISPENSA'\r\n"
    "  WHEN 'CCO2' THEN 'MAT / SERV - CONVITE'\r\n"
    "  WHEN 'TOM3' THEN 'MAT / SERV - TOMADA'\r\n"
    "  WHEN 'DI02' THEN 'OBRA DISPENSA'\r\n"
    "  WHEN 'CCO5' THEN 'OBRA CONVITE'\r\n"
    "  WHEN 'TOM6' THEN 'OBRA TOMADA'\r\n"
    "  WHEN 'CON7' THEN 'OBRA CONCORRENCIA'\r\n"
    "  WHEN 'IN01' THEN 'INEXIGIBILIDADE'\r\n"
    "  WHEN 'LEIL' THEN 'LEILÃO'\r\n"
    "END AS MODALIDADE, ENVIOTCE, DATAE, EMPRESA,\r\n"
    "CASE WHEN A.COMP = 3 THEN 'Homologada' else 'Em Andamento' END AS \"COMP\"\r\n"
    "FROM CADLIC A WHERE COMP IN ('0','1','2','3') AND EXTRACT(YEAR FROM A.datae) <= (SELECT MEXER FROM CADCLI)");
// When TRAVADIARIO is NULL, T is '00', which TRAVA_ENTIDADE reads as no lock.
inline const QString travaDiario =
    QStringLiteral("SELECT COALESCE(EXTRACT(MONTH FROM TRAVADIARIO), '00') AS T FROM CADCLI ");

} // namespace sqlModulo
