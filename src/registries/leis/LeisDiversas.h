#pragma once
// The other laws and documents (CAD_LEISDIVERSAS) without widgets: the lists of scopes and
// document types, the checks before a law is saved, its next key, and the deletion of a law
// with its attached document in one transaction.
#include <QList>
#include <QPair>
#include <QString>

class ConexaoFirebird;

// "Tipos de Escopo" (text shown, MODULO stored) and "Tipo de Documento" (TIPO_ANEXO), an empty
// choice first.
const QList<QPair<QString, QString>> &escoposLeisDiversas();
const QList<QPair<QString, QString>> &tiposDocumentoLeisDiversas();

// The fields the checks read, as typed.
struct LeiDiversaEditada {
    QString LEI, DTLEI, JUSTIFICA;
};

enum class CampoLeiDiversa { Nenhum, Lei, DataLei, Justificativa };

// The first required field that is empty, told to the user ("Campo Vazio"); Nenhum when all
// are filled. A date is filled when it reads as a day ("/  /", the empty mask, is not).
CampoLeiDiversa validarLeiDiversa(const LeiDiversaEditada &lei);

// The key of a new law: the highest CODLEI plus one, 1 in an empty table.
int proximoCODLEI(ConexaoFirebird &conexao);

// Deletes the law `codlei` and its attached document together; a refusal rolls both back
// ("Erro ao Excluir o Registro!"). Answers whether they were deleted.
bool excluirLeiDiversa(ConexaoFirebird &conexao, int codlei);
