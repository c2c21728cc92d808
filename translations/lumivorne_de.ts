<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>lumivorne::AboutWindow</name>
    <message>
        <source>About Lumivorne</source>
        <translation>Über Lumivorne</translation>
    </message>
    <message>
        <source>Lumivorne © 2026 by its makers. Free software under the GNU GPL, version 3 or later.</source>
        <translation>Lumivorne © 2026 von seinen Machern. Freie Software unter GNU GPL v3 oder später.</translation>
    </message>
</context>
<context>
    <name>lumivorne::ControlsPicture</name>
    <message>
        <source>move left</source>
        <translation>links</translation>
    </message>
    <message>
        <source>move right</source>
        <translation>rechts</translation>
    </message>
    <message>
        <source>move faster</source>
        <translation>schneller</translation>
    </message>
</context>
<context>
    <name>lumivorne::ControlsWindow</name>
    <message>
        <source>Controls</source>
        <translation>Steuerung</translation>
    </message>
    <message>
        <source>Standard Controls:</source>
        <translation>Spieltasten:</translation>
    </message>
    <message>
        <source>Shortcuts:</source>
        <translation>Tastenkürzel:</translation>
    </message>
    <message>
        <source>Additional Controls:</source>
        <translation>Weitere Tasten:</translation>
    </message>
    <message>
        <source>Down Arrow</source>
        <translation>Pfeil unten</translation>
    </message>
    <message>
        <source>= Move Faster</source>
        <translation>= Schneller fallen</translation>
    </message>
    <message>
        <source>Left Arrow</source>
        <translation>Pfeil links</translation>
    </message>
    <message>
        <source>= Move Left</source>
        <translation>= Nach links</translation>
    </message>
    <message>
        <source>Right Arrow</source>
        <translation>Pfeil rechts</translation>
    </message>
    <message>
        <source>= Move Right</source>
        <translation>= Nach rechts</translation>
    </message>
    <message>
        <source>Spacebar</source>
        <translation>Leertaste</translation>
    </message>
    <message>
        <source>= Toggle Column</source>
        <translation>= Farben tauschen</translation>
    </message>
    <message>
        <source>&quot;End&quot;</source>
        <translation>„Ende“</translation>
    </message>
    <message>
        <source>= Drop</source>
        <translation>= Fallen lassen</translation>
    </message>
    <message>
        <source>&quot;P&quot;</source>
        <translation>„P“</translation>
    </message>
    <message>
        <source>= Pause</source>
        <translation>= Pause</translation>
    </message>
    <message>
        <source>&quot;H&quot;</source>
        <translation>„H“</translation>
    </message>
    <message>
        <source>= Highscores</source>
        <translation>= Bestenliste</translation>
    </message>
    <message>
        <source>= How to Play</source>
        <translation>= Spielanleitung</translation>
    </message>
    <message>
        <source>= New Game</source>
        <translation>= Neues Spiel</translation>
    </message>
    <message>
        <source>= Adjust Speed</source>
        <translation>= Tempo ändern</translation>
    </message>
    <message>
        <source>= Controls</source>
        <translation>= Steuerung</translation>
    </message>
    <message>
        <source>N says the next piece.</source>
        <extracomment>For a screen reader: the key that has it say the next piece.</extracomment>
        <translation>N sagt die nächste Säule an.</translation>
    </message>
</context>
<context>
    <name>lumivorne::Donation</name>
    <message>
        <source>We provide hours of free entertainment, and any donation you make at good will would be greatly appreciated!<byte value="xd"/>
Would you like to be redirected to our PayPal website where you can choose a donation amount?</source>
        <translation>Wir schenken dir Stunden kostenlosen Spielspaß, und über jede Spende, die du uns aus freien Stücken gibst, freuen wir uns sehr!
Möchtest du zu unserer PayPal-Seite wechseln, auf der du den Betrag selbst wählst?</translation>
    </message>
</context>
<context>
    <name>lumivorne::GemName</name>
    <message>
        <source>red</source>
        <extracomment>A gem&apos;s colour, read in lists of three (&quot;red, blue, yellow&quot;); so are the five after it.</extracomment>
        <translation>rot</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>blau</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>gelb</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>lila</translation>
    </message>
    <message>
        <source>green</source>
        <translation>grün</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>orange</translation>
    </message>
</context>
<context>
    <name>lumivorne::HighscoresWindow</name>
    <message>
        <source>Highscores</source>
        <translation>Bestenliste</translation>
    </message>
    <message>
        <source>Pos.</source>
        <translation>Platz</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>Punkte:</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Are you sure you wish to clear all Highscores?</source>
        <translation>Möchtest du die Bestenliste wirklich ganz löschen?</translation>
    </message>
    <message>
        <source>%1. empty</source>
        <extracomment>A row of the list for a screen reader when its rank holds no one; %1 is the rank, 1 to 10.</extracomment>
        <translation>%1. leer</translation>
    </message>
    <message>
        <source>%1. %2, %3</source>
        <extracomment>A row of the list for a screen reader; %1 is the rank, 1 to 10, %2 the name, %3 the score.</extracomment>
        <translation>%1. %2, %3</translation>
    </message>
</context>
<context>
    <name>lumivorne::HowToPlayWindow</name>
    <message>
        <source>How to Play</source>
        <translation>Spielanleitung</translation>
    </message>
    <message>
        <source>Welcome to Lumivorne! The game is easy to pick up: instead of completing one line at a time, you line up a series of blocks or circles of the same colour. Here is an example:</source>
        <translation>Willkommen bei Lumivorne! Das Spiel ist schnell gelernt: Statt ganze Reihen zu füllen, bringst du Steine oder Kreise derselben Farbe in eine Linie. Hier ein Beispiel:</translation>
    </message>
    <message>
        <source>All &quot;complete blocks&quot; need to have at least three (3) colours matching up, and have to be in either straight or diagonal position. Once the three circle/blocks line up, they will disappear, and all blocks above it will move down.</source>
        <translation>Eine Linie ist komplett, wenn mindestens drei gleiche Farben waagrecht, senkrecht oder diagonal aneinanderstoßen. Dann verschwinden die Steine, und alles darüber rutscht nach.</translation>
    </message>
    <message>
        <source>Once the page fills up with blocks and reaches the top, the game will be over, and you will be prompted to record your highscore. Use &quot;Spacebar&quot; to change the blocks around. Here is another example of a complete block (in a diagonal line-up):</source>
        <translation>Erreichen die Steine den oberen Rand, ist das Spiel vorbei, und du darfst dich in die Bestenliste eintragen. Mit der Leertaste tauschst du die Farben. Noch ein Beispiel, diesmal diagonal:</translation>
    </message>
    <message>
        <source>Example: three purple gems in a row along the bottom</source>
        <translation>Beispiel: drei lila Steine in einer Reihe ganz unten</translation>
    </message>
    <message>
        <source>Example: three yellow gems in a diagonal line</source>
        <translation>Beispiel: drei gelbe Steine in einer Diagonale</translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>An empty cell in a description of an example picture, read among gem colours.</extracomment>
        <translation>leer</translation>
    </message>
    <message>
        <source>Top row: %1, %2, %3. Middle row: %4, %5, %6. Bottom row: %7, %8, %9.</source>
        <extracomment>Describes an example picture for a screen reader; %1 to %9 are gem colours (or &quot;empty&quot;), row by row from the top left.</extracomment>
        <translation>Obere Reihe: %1, %2, %3. Mittlere Reihe: %4, %5, %6. Untere Reihe: %7, %8, %9.</translation>
    </message>
</context>
<context>
    <name>lumivorne::MainWindow</name>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Spiel</translation>
    </message>
    <message>
        <source>&amp;New Game          </source>
        <extracomment>The trailing spaces widen the English menu; a translation needs none.</extracomment>
        <translation>&amp;Neues Spiel</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pause</translation>
    </message>
    <message>
        <source>&amp;Highscores</source>
        <translation>&amp;Bestenliste</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>B&amp;eenden</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>Music On</source>
        <translation>Musik</translation>
    </message>
    <message>
        <source>Sound On</source>
        <translation>Soundeffekte</translation>
    </message>
    <message>
        <source>Adjust Speed Levels  </source>
        <translation>Tempo einstellen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;How To Play   </source>
        <translation>&amp;Spielanleitung</translation>
    </message>
    <message>
        <source>&amp;Controls</source>
        <translation>S&amp;teuerung</translation>
    </message>
    <message>
        <source>&amp;About  </source>
        <translation>&amp;Über Lumivorne</translation>
    </message>
    <message>
        <source>Make a Donation</source>
        <translation>Spenden</translation>
    </message>
</context>
<context>
    <name>lumivorne::NewHighscoreDialog</name>
    <message>
        <source>New Highscore!</source>
        <translation>Neu in der Bestenliste!</translation>
    </message>
    <message>
        <source>CoNGRaTuLATIONS!</source>
        <translation>GLüCKWuNSCH!</translation>
    </message>
    <message>
        <source>You have achieved a new highscore! Please enter your name in below to be added to the &apos;elite&apos; list:</source>
        <translation>Du hast es in die Bestenliste geschafft! Gib unten deinen Namen ein, um dich einzutragen:</translation>
    </message>
    <message>
        <source>No, Thanks!</source>
        <translation>Nein, danke!</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>CoNGRaTuLATIONS #%1!</source>
        <extracomment>%1 is the rank reached in the highscore list, 1 to 10.</extracomment>
        <translation>GLüCKWuNSCH, PLaTZ %1!</translation>
    </message>
    <message>
        <source>You will need to enter a name before you continue.</source>
        <translation>Bitte gib zuerst einen Namen ein.</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Dein Name</translation>
    </message>
    <message>
        <source>Your score of %1 takes place %2 in the highscores.</source>
        <extracomment>For a screen reader; %1 is the score, %2 the rank it reaches in the highscore list, 1 to 10.</extracomment>
        <translation>Dein Ergebnis von %1 erreicht Platz %2 der Bestenliste.</translation>
    </message>
    <message>
        <source>Congratulations, place %1!</source>
        <extracomment>For a screen reader, the title in plain words; %1 is the rank reached, 1 to 10.</extracomment>
        <translation>Glückwunsch, Platz %1!</translation>
    </message>
</context>
<context>
    <name>lumivorne::PlayPanel</name>
    <message>
        <source>LEveL:</source>
        <extracomment>The caption font&apos;s mixed capitals are its look: a translation keeps the style.</extracomment>
        <translation>LEveL:</translation>
    </message>
    <message>
        <source>CoMBOs:</source>
        <translation>KoMBOs:</translation>
    </message>
    <message>
        <source>SCoRe:</source>
        <translation>PuNKTe:</translation>
    </message>
    <message>
        <source>NeXT SeLECTioN:</source>
        <translation>NäCHSTe SäuLe:</translation>
    </message>
    <message>
        <source>Highscores</source>
        <translation>Bestenliste</translation>
    </message>
    <message>
        <source>Pictures ON/OFF</source>
        <translation>Bilder an/aus</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Game Over</source>
        <translation>Spiel vorbei</translation>
    </message>
    <message>
        <source>Play field</source>
        <translation>Spielfeld</translation>
    </message>
    <message>
        <source>Next piece</source>
        <translation>Nächste Säule</translation>
    </message>
    <message>
        <source>Level: %1</source>
        <extracomment>A counter for a screen reader; %1 is the level as the window shows it.</extracomment>
        <translation>Level: %1</translation>
    </message>
    <message>
        <source>Combos: %1</source>
        <extracomment>A counter for a screen reader; %1 is the number of combos as the window shows it.</extracomment>
        <translation>Kombos: %1</translation>
    </message>
    <message>
        <source>Score: %1</source>
        <extracomment>A counter for a screen reader; %1 is the score as the window shows it.</extracomment>
        <translation>Punkte: %1</translation>
    </message>
    <message>
        <source>Shown over the play field while the game is paused or over</source>
        <translation>Erscheint über dem Spielfeld, wenn das Spiel pausiert oder vorbei ist</translation>
    </message>
    <message>
        <source>Arrow keys</source>
        <translation>Pfeiltasten</translation>
    </message>
    <message>
        <source>Left Arrow moves left, Right Arrow moves right, Down Arrow moves faster. Click to see all the controls.</source>
        <translation>Pfeil links bewegt nach links, Pfeil rechts nach rechts, Pfeil unten lässt schneller fallen. Ein Klick zeigt die ganze Steuerung.</translation>
    </message>
    <message>
        <source>Shows the highscore list</source>
        <translation>Zeigt die Bestenliste</translation>
    </message>
    <message>
        <source>Switches the gems between pictures and plain colours</source>
        <translation>Wechselt zwischen Steinen mit Bildern und einfarbigen Steinen</translation>
    </message>
    <message>
        <source>Game paused. P resumes it.</source>
        <translation>Spiel pausiert. P setzt es fort.</translation>
    </message>
    <message>
        <source>Game over. New Game (F2) starts another.</source>
        <translation>Spiel vorbei. Neues Spiel (F2) startet das nächste.</translation>
    </message>
    <message>
        <source>No game running. New Game (F2) starts one.</source>
        <translation>Kein Spiel im Gang. Neues Spiel (F2) startet eines.</translation>
    </message>
    <message>
        <source>Game running.</source>
        <translation>Spiel läuft.</translation>
    </message>
    <message>
        <source>No piece yet</source>
        <translation>Noch keine Säule</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>Column %1.</source>
        <extracomment>Said as the falling piece moves; %1 is its column counted from the left.</extracomment>
        <translation>Spalte %1.</translation>
    </message>
    <message>
        <source>Cleared for %1 points.</source>
        <extracomment>Said as gems clear; %1 is the points the clear brought.</extracomment>
        <translation>Abgeräumt: %1 Punkte.</translation>
    </message>
    <message>
        <source>Falling piece from top to bottom: %1, %2, %3; column %4 of %5.</source>
        <extracomment>%1 to %3 are gem colours, %4 the piece&apos;s column counted from the left, %5 the number of columns.</extracomment>
        <translation>Fallende Säule von oben nach unten: %1, %2, %3; Spalte %4 von %5.</translation>
    </message>
    <message>
        <source>Score: %1, place %2 in the highscores.</source>
        <extracomment>Said at the end of a game whose score enters the highscores; %1 is the score as the window shows it, %2 the place it takes, 1 to 10.</extracomment>
        <translation>Punkte: %1, Platz %2 der Bestenliste.</translation>
    </message>
    <message>
        <source>%1, column %2</source>
        <extracomment>Said as a new piece starts falling: its colours (a list of three), then its column counted from the left.</extracomment>
        <translation>%1, Spalte %2</translation>
    </message>
    <message>
        <source>Next: %1</source>
        <extracomment>Said when the player asks for the piece after the falling one; %1 is its colours, top to bottom.</extracomment>
        <translation>Nächste: %1</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <extracomment>A piece&apos;s colours, top to bottom; %1 to %3 are gem colours.</extracomment>
        <translation>%1, %2, %3</translation>
    </message>
    <message>
        <source>From top to bottom: %1</source>
        <extracomment>%1 is a piece&apos;s colours, top to bottom.</extracomment>
        <translation>Von oben nach unten: %1</translation>
    </message>
</context>
<context>
    <name>lumivorne::SpeedLevelsWindow</name>
    <message>
        <source>Adjust Speed Levels</source>
        <translation>Tempo einstellen</translation>
    </message>
    <message>
        <source>Adjust Speed Levels:</source>
        <translation>Tempo je Level:</translation>
    </message>
    <message>
        <source>Level:</source>
        <translation>Level:</translation>
    </message>
    <message>
        <source>Speed Value:</source>
        <translation>Tempowert:</translation>
    </message>
    <message>
        <source>NOTE: The smaller the value, the faster the speed.</source>
        <translation>HINWEIS: Je kleiner der Wert, desto schneller das Spiel.</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Level %1</translation>
    </message>
    <message>
        <source>Set Defaults</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>An error has occured! Make sure you only enter numbers, not letters or any other characters.</source>
        <translation>Ein Fehler ist aufgetreten! Bitte gib nur Ziffern ein, keine Buchstaben oder anderen Zeichen.</translation>
    </message>
    <message>
        <source>Speed value has been updated successfully!</source>
        <translation>Der Tempowert wurde übernommen!</translation>
    </message>
    <message>
        <source>All speed values have been reset back to their default values.</source>
        <translation>Alle Tempowerte wurden auf ihre Standardwerte zurückgesetzt.</translation>
    </message>
</context>
<context>
    <name>lumivorne::VersionLine</name>
    <message>
        <source>Version %1.%2.%3</source>
        <translation>Version %1.%2.%3</translation>
    </message>
</context>
</TS>
