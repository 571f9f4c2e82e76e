#pragma once
// The rules of the person registry screen, without widgets: the checks of a row before it is
// saved, the document check on leaving the document field, whether a person may be deleted,
// and the saving of the registry's pending changes in one transaction.
#include <QString>

class ClientDataSet;
class ConexaoFirebird;
class Valor;

// The fields of a registry row as the screen holds them.
struct PessoaEditada {
    QString TIPODOC, DOC, NOME, ENDERECO, UF, CEP, IBGE;
};

// VALIDAR_CAMPOS: shows one "Aviso" box for every required field that is empty, in the screen's
// order (type, document, address, name, state, postal code, municipality); answers whether any was.
bool VALIDAR_CAMPOS(const PessoaEditada &pessoa);

// Whether the registry already holds a person of that type and document.
bool pessoaExiste(ConexaoFirebird &conexao, int tipodoc, const QString &doc);
// The check of a new row after VALIDAR_CAMPOS: "Tipo de documento e Nº de documento já existe na
// base de dados!" when the pair is taken; answers whether it was.
bool pessoaDuplicada(ConexaoFirebird &conexao, const PessoaEditada &pessoa);

// The check of the document field when the user leaves it: a CPF (type 2) or a CNPJ (type 3)
// with wrong check digits is told ("CPF Inválido !!!" / "CNPJ Inválido !!!", title "Atenção");
// other types and an empty field pass. Answers whether the document is acceptable.
bool conferirDocumento(int tipodoc, const QString &doc);

// A person written to a file for the court (ENVIADO 'S', or a generation date) stays; the user
// is told why. Answers whether the person may be deleted.
bool podeExcluirPessoa(const QString &enviado, const Valor &dtenvio);

// Applies the pending changes of the registry dataset `cds` in the data module's transaction TD:
// every refused change goes to the error translator; any failure rolls the whole transaction
// back with "Erro ao Gravar o Registro!", otherwise it commits with "Salvo com sucesso!" (when
// `avisarSucesso`). Answers whether it committed.
bool gravarRegistro(ClientDataSet &cds, bool avisarSucesso = true);
