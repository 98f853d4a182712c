#pragma once

class App;

// Gives the router the search and listing windows: "Un &copyright" (RechercheCopyRight), "Lister
// des chants (Ordre des &titres)" (ListerChants) and "Lister des chants (Ordre des &clés)"
// (ListerChantsCles).
class SearchWindows
{
public:
    static void Register(App &app);
};
