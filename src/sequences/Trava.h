#pragma once
// The sequence lock: a date in CADCLI.TRAVADIARIO, the last day of a month; every month up to
// and including that one is closed to renumbering (TRAVA_ENTIDADE compares by month only).
// Moving the lock forward needs a confirmation; moving it back or removing it needs a release
// key: the response to a random challenge for the day, which the maker's support computes, or
// the master key of the installation.
#include <QDate>
#include <QString>
#include <functional>
#include <optional>

class ConexaoFirebird;

// The lock date as "DD/MM/YYYY"; empty when no lock is set.
QString lerTravaDiario();

// The month of a lock date "DD/MM/YYYY" (characters 4 and 5); 0 for an empty text or the empty
// date mask "/  /".
int mesDaTrava(const QString &dataTrava);

// The lock label of the sequence screens: "Travado até: 03 - Março" or "Trava não Utilizada.".
QString rotuloTrava(const QString &dataTrava);

// The lock date for month `mes` (1 to 12) of exercise `mexer`: its last day, "31/03/2014";
// empty for 0 ("Não Utiliza").
QString novaDataTrava(int mes, const QString &mexer);

// A release challenge, 0 to 999998, drawn afresh at each confirmation.
int sortearDesafio();

// The response the support gives for a challenge on a day, and whether a typed key releases
// the lock (the response, or the master key of VORN.INI [VARQUEL2013] CHAVE_TRAVA), compared
// exactly as typed.
QString respostaLiberacao(int desafio, const QDate &dia);
bool chaveLiberaTrava(const QString &chave, int desafio, const QDate &dia);

// What changing the lock from `atual` to `nova` (dates "DD/MM/YYYY", empty = none) needs.
enum class PassoTrava { Nenhum, Confirmar, Liberar };
PassoTrava passoParaTrava(const QString &atual, const QString &nova);

// The whole "&Confirmar": decides, asks (the question through the interaction, the release
// key through `pedirChave`, which answers the typed key or nothing on "Cancelar"), then saves.
// Answers whether the lock was saved.
using PedidoChave = std::function<std::optional<QString>(int desafio)>;
bool confirmarTrava(int mes, const QString &mexer, const PedidoChave &pedirChave, const QDate &hoje);

// Saves the lock date (empty: no lock) in a transaction of the year's connection, with
// "Salvo com Sucesso", or "Erro ao tentar gravar" and a rollback.
bool gravarTrava(const QString &novaData);
