#pragma once

namespace UIScripts::Game {

// A change to a group of cells that can be taken back. A false result means nothing changed.
class ICommand {
public:
    virtual ~ICommand() = default;
    virtual bool Execute() = 0;
    virtual bool Undo() = 0;
};

} // namespace UIScripts::Game
