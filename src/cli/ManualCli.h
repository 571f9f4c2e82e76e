#pragma once
// The manual page of varquel-cli (roff, section 1), made from the texts of its --help so that
// the two say the same: the introduction, each command's help lines, the help option and the
// exit statuses.
#include <QString>
#include <vector>

struct TextoAjuda {
    QString comando;
    QString ajuda;  // the command's help lines, as --help prints them
};

QString paginaDeManual(const QString &introducao, const std::vector<TextoAjuda> &comandos, const QString &ajudaAjuda,
                       const QString &situacaoSaida);
