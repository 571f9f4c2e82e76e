#pragma once
// The writers of the registry subject ("Cadastros"), which GERA_CADASTROS runs first in every
// monthly run, in this order. They are the files the court needs before it accepts the
// references of every other layout: persons by document, laws and acts by the code the court
// received in LeiAto, official organs, secretaries and the accountant of each module.
//
// Only LeiAto changes the database: it marks each act it writes as sent (ENVIADO_TCE = 'S'),
// with the run's marks, so an act is sent once and a cancelled or failed run leaves its acts
// to the next run. Every other file is rebuilt from its source in every run.
class GeradorArquivos;

void PessoaAM(GeradorArquivos &g);                     // the whole persons registry
void LeiAto(GeradorArquivos &g);                       // acts not yet sent, then marked
void InexistenciaDocumentoPessoa(GeradorArquivos &g);  // always empty
void DocumentoPessoaAM(GeradorArquivos &g);            // the inspectors' engineering registration
void PublicacaoOrgaoOficial(GeradorArquivos &g);       // always empty
void CadastroSecretario(GeradorArquivos &g);           // January: all; then appointments of the month
void BaixaSecretario(GeradorArquivos &g);              // appointments ending in the month
void OrgaoOficial(GeradorArquivos &g);                 // the entity's active publication organs
void BaixaOrgaoOficial(GeradorArquivos &g);            // always empty
void InexistenciaOrgaoOficial(GeradorArquivos &g);     // always empty
void ResponsavelModulo(GeradorArquivos &g);            // January: the accountant of modules 1 to 11
void BaixaResponsavelModulo(GeradorArquivos &g);       // December: the end of the accountant's mandate
