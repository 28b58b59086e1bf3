/*
 * Collects the names that played for the computer and builds the label of the engine now seated.
 */
#include "ComputerPlayers.h"

#include "ChessBrd/uci/UciEngineRunner.h"
#include "UciEngines.h"

void TComputerPlayers::Played(const QString& name) {
    // An engine that comes back to the seat is not listed twice; it keeps its first place.
    if (!Names.contains(name))
        Names << name;
}

QString TComputerPlayers::Name(const QString& seated) const {
    return Names.isEmpty() ? seated : Names.join(", then ");
}

QString TComputerPlayers::Seated(const TUciEngineRunner* rival, const QString& program,
                                 const QString& levelName) {
    // No rival means the program's own engine.
    const QString engine = !rival                        ? QString("Kortalo")
                           : rival->EngineId().isEmpty() ? EngineName(program)
                                                         : rival->EngineId();
    return QString("%1 (%2)").arg(engine, levelName);
}
