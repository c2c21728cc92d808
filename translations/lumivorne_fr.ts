<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>lumivorne::AboutWindow</name>
    <message>
        <source>About Lumivorne</source>
        <translation>À propos de Lumivorne</translation>
    </message>
    <message>
        <source>Lumivorne © 2026 by its makers. Free software under the GNU GPL, version 3 or later.</source>
        <translation>Lumivorne © 2026 par ses auteurs. Logiciel libre sous GNU GPL, version 3 ou ultérieure.</translation>
    </message>
</context>
<context>
    <name>lumivorne::ControlsPicture</name>
    <message>
        <source>move left</source>
        <translation>à gauche</translation>
    </message>
    <message>
        <source>move right</source>
        <translation>à droite</translation>
    </message>
    <message>
        <source>move faster</source>
        <translation>plus vite</translation>
    </message>
</context>
<context>
    <name>lumivorne::ControlsWindow</name>
    <message>
        <source>Controls</source>
        <translation>Commandes</translation>
    </message>
    <message>
        <source>Standard Controls:</source>
        <translation>Commandes de base&#xa0;:</translation>
    </message>
    <message>
        <source>Shortcuts:</source>
        <translation>Raccourcis&#xa0;:</translation>
    </message>
    <message>
        <source>Additional Controls:</source>
        <translation>Autres commandes&#xa0;:</translation>
    </message>
    <message>
        <source>Down Arrow</source>
        <translation>Flèche ↓</translation>
    </message>
    <message>
        <source>= Move Faster</source>
        <translation>= Accélérer</translation>
    </message>
    <message>
        <source>Left Arrow</source>
        <translation>Flèche ←</translation>
    </message>
    <message>
        <source>= Move Left</source>
        <translation>= À gauche</translation>
    </message>
    <message>
        <source>Right Arrow</source>
        <translation>Flèche →</translation>
    </message>
    <message>
        <source>= Move Right</source>
        <translation>= À droite</translation>
    </message>
    <message>
        <source>Spacebar</source>
        <translation>Espace</translation>
    </message>
    <message>
        <source>= Toggle Column</source>
        <translation>= Tourner les couleurs</translation>
    </message>
    <message>
        <source>&quot;End&quot;</source>
        <translation>«&#xa0;Fin&#xa0;»</translation>
    </message>
    <message>
        <source>= Drop</source>
        <translation>= Lâcher</translation>
    </message>
    <message>
        <source>&quot;P&quot;</source>
        <translation>«&#xa0;P&#xa0;»</translation>
    </message>
    <message>
        <source>= Pause</source>
        <translation>= Pause</translation>
    </message>
    <message>
        <source>&quot;H&quot;</source>
        <translation>«&#xa0;H&#xa0;»</translation>
    </message>
    <message>
        <source>= Highscores</source>
        <translation>= Meilleurs scores</translation>
    </message>
    <message>
        <source>= How to Play</source>
        <translation>= Comment jouer</translation>
    </message>
    <message>
        <source>= New Game</source>
        <translation>= Nouvelle partie</translation>
    </message>
    <message>
        <source>= Adjust Speed</source>
        <translation>= Vitesses</translation>
    </message>
    <message>
        <source>= Controls</source>
        <translation>= Commandes</translation>
    </message>
    <message>
        <source>N says the next piece.</source>
        <extracomment>For a screen reader: the key that has it say the next piece.</extracomment>
        <translation>N annonce la pièce suivante.</translation>
    </message>
</context>
<context>
    <name>lumivorne::Donation</name>
    <message>
        <source>We provide hours of free entertainment, and any donation you make at good will would be greatly appreciated!<byte value="xd"/>
Would you like to be redirected to our PayPal website where you can choose a donation amount?</source>
        <translation>Nous vous offrons des heures de divertissement gratuit, et tout don que vous voudrez bien nous faire sera grandement apprécié&#xa0;!
Voulez-vous être redirigé vers notre page PayPal, où vous pourrez choisir le montant de votre don&#xa0;?</translation>
    </message>
</context>
<context>
    <name>lumivorne::GemName</name>
    <message>
        <source>red</source>
        <extracomment>A gem&apos;s colour, read in lists of three (&quot;red, blue, yellow&quot;); so are the five after it.</extracomment>
        <translation>rouge</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>bleu</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>jaune</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>violet</translation>
    </message>
    <message>
        <source>green</source>
        <translation>vert</translation>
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
        <translation>Meilleurs scores</translation>
    </message>
    <message>
        <source>Pos.</source>
        <translation>Rang</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nom&#xa0;:</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>Score&#xa0;:</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Are you sure you wish to clear all Highscores?</source>
        <translation>Voulez-vous vraiment effacer tous les meilleurs scores&#xa0;?</translation>
    </message>
    <message>
        <source>%1. empty</source>
        <extracomment>A row of the list for a screen reader when its rank holds no one; %1 is the rank, 1 to 10.</extracomment>
        <translation>%1. vide</translation>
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
        <translation>Comment jouer</translation>
    </message>
    <message>
        <source>Welcome to Lumivorne! The game is easy to pick up: instead of completing one line at a time, you line up a series of blocks or circles of the same colour. Here is an example:</source>
        <translation>Bienvenue dans Lumivorne&#xa0;! Le jeu s’apprend en un instant&#xa0;: au lieu de compléter une ligne à la fois, vous alignez des blocs ou des cercles de la même couleur. En voici un exemple&#xa0;:</translation>
    </message>
    <message>
        <source>All &quot;complete blocks&quot; need to have at least three (3) colours matching up, and have to be in either straight or diagonal position. Once the three circle/blocks line up, they will disappear, and all blocks above it will move down.</source>
        <translation>Une ligne est complète dès que trois couleurs identiques au moins se suivent à l’horizontale, à la verticale ou en diagonale. Elle disparaît alors, et les blocs du dessus descendent.</translation>
    </message>
    <message>
        <source>Once the page fills up with blocks and reaches the top, the game will be over, and you will be prompted to record your highscore. Use &quot;Spacebar&quot; to change the blocks around. Here is another example of a complete block (in a diagonal line-up):</source>
        <translation>Quand les blocs atteignent le haut, la partie est finie et vous pouvez inscrire votre score. La barre d’espace permute les couleurs. Un autre exemple, en diagonale&#xa0;:</translation>
    </message>
    <message>
        <source>Example: three purple gems in a row along the bottom</source>
        <translation>Exemple&#xa0;: trois gemmes violettes alignées en bas</translation>
    </message>
    <message>
        <source>Example: three yellow gems in a diagonal line</source>
        <translation>Exemple&#xa0;: trois gemmes jaunes en diagonale</translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>An empty cell in a description of an example picture, read among gem colours.</extracomment>
        <translation>vide</translation>
    </message>
    <message>
        <source>Top row: %1, %2, %3. Middle row: %4, %5, %6. Bottom row: %7, %8, %9.</source>
        <extracomment>Describes an example picture for a screen reader; %1 to %9 are gem colours (or &quot;empty&quot;), row by row from the top left.</extracomment>
        <translation>Rangée du haut&#xa0;: %1, %2, %3. Rangée du milieu&#xa0;: %4, %5, %6. Rangée du bas&#xa0;: %7, %8, %9.</translation>
    </message>
</context>
<context>
    <name>lumivorne::MainWindow</name>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Partie</translation>
    </message>
    <message>
        <source>&amp;New Game          </source>
        <extracomment>The trailing spaces widen the English menu; a translation needs none.</extracomment>
        <translation>&amp;Nouvelle partie</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pause</translation>
    </message>
    <message>
        <source>&amp;Highscores</source>
        <translation>&amp;Meilleurs scores</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>Music On</source>
        <translation>Musique</translation>
    </message>
    <message>
        <source>Sound On</source>
        <translation>Effets sonores</translation>
    </message>
    <message>
        <source>Adjust Speed Levels  </source>
        <translation>Régler les vitesses</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;How To Play   </source>
        <translation>Comment j&amp;ouer</translation>
    </message>
    <message>
        <source>&amp;Controls</source>
        <translation>&amp;Commandes</translation>
    </message>
    <message>
        <source>&amp;About  </source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>Make a Donation</source>
        <translation>Faire un don</translation>
    </message>
</context>
<context>
    <name>lumivorne::NewHighscoreDialog</name>
    <message>
        <source>New Highscore!</source>
        <translation>Vous entrez au palmarès&#xa0;!</translation>
    </message>
    <message>
        <source>CoNGRaTuLATIONS!</source>
        <translation>FéLiCiTaTiONS&#xa0;!</translation>
    </message>
    <message>
        <source>You have achieved a new highscore! Please enter your name in below to be added to the &apos;elite&apos; list:</source>
        <translation>Votre score entre au palmarès&#xa0;! Entrez votre nom pour rejoindre la liste de l’élite&#xa0;:</translation>
    </message>
    <message>
        <source>No, Thanks!</source>
        <translation>Non merci&#xa0;!</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>CoNGRaTuLATIONS #%1!</source>
        <extracomment>%1 is the rank reached in the highscore list, 1 to 10.</extracomment>
        <translation>FéLiCiTaTiONS, RaNG %1&#xa0;!</translation>
    </message>
    <message>
        <source>You will need to enter a name before you continue.</source>
        <translation>Veuillez entrer un nom avant de continuer.</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Votre nom</translation>
    </message>
    <message>
        <source>Your score of %1 takes place %2 in the highscores.</source>
        <extracomment>For a screen reader; %1 is the score, %2 the rank it reaches in the highscore list, 1 to 10.</extracomment>
        <translation>Votre score de %1 prend la place %2 du palmarès.</translation>
    </message>
    <message>
        <source>Congratulations, place %1!</source>
        <extracomment>For a screen reader, the title in plain words; %1 is the rank reached, 1 to 10.</extracomment>
        <translation>Félicitations, rang %1&#xa0;!</translation>
    </message>
</context>
<context>
    <name>lumivorne::PlayPanel</name>
    <message>
        <source>LEveL:</source>
        <extracomment>The caption font&apos;s mixed capitals are its look: a translation keeps the style.</extracomment>
        <translation>NiVeAu&#xa0;:</translation>
    </message>
    <message>
        <source>CoMBOs:</source>
        <translation>CoMBOs&#xa0;:</translation>
    </message>
    <message>
        <source>SCoRe:</source>
        <translation>SCoRe&#xa0;:</translation>
    </message>
    <message>
        <source>NeXT SeLECTioN:</source>
        <translation>PièCe SuiVaNTe&#xa0;:</translation>
    </message>
    <message>
        <source>Highscores</source>
        <translation>Meilleurs scores</translation>
    </message>
    <message>
        <source>Pictures ON/OFF</source>
        <translation>Images oui/non</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Game Over</source>
        <translation>Partie terminée</translation>
    </message>
    <message>
        <source>Play field</source>
        <translation>Aire de jeu</translation>
    </message>
    <message>
        <source>Next piece</source>
        <translation>Pièce suivante</translation>
    </message>
    <message>
        <source>Level: %1</source>
        <extracomment>A counter for a screen reader; %1 is the level as the window shows it.</extracomment>
        <translation>Niveau&#xa0;: %1</translation>
    </message>
    <message>
        <source>Combos: %1</source>
        <extracomment>A counter for a screen reader; %1 is the number of combos as the window shows it.</extracomment>
        <translation>Combos&#xa0;: %1</translation>
    </message>
    <message>
        <source>Score: %1</source>
        <extracomment>A counter for a screen reader; %1 is the score as the window shows it.</extracomment>
        <translation>Score&#xa0;: %1</translation>
    </message>
    <message>
        <source>Shown over the play field while the game is paused or over</source>
        <translation>Affiché sur l’aire de jeu quand la partie est en pause ou terminée</translation>
    </message>
    <message>
        <source>Arrow keys</source>
        <translation>Touches fléchées</translation>
    </message>
    <message>
        <source>Left Arrow moves left, Right Arrow moves right, Down Arrow moves faster. Click to see all the controls.</source>
        <translation>Flèche gauche&#xa0;: à gauche, flèche droite&#xa0;: à droite, flèche bas&#xa0;: plus vite. Cliquez pour voir toutes les commandes.</translation>
    </message>
    <message>
        <source>Shows the highscore list</source>
        <translation>Affiche les meilleurs scores</translation>
    </message>
    <message>
        <source>Switches the gems between pictures and plain colours</source>
        <translation>Alterne entre gemmes à motifs et gemmes unies</translation>
    </message>
    <message>
        <source>Game paused. P resumes it.</source>
        <translation>Partie en pause. P la reprend.</translation>
    </message>
    <message>
        <source>Game over. New Game (F2) starts another.</source>
        <translation>Partie terminée. Nouvelle partie (F2) en lance une autre.</translation>
    </message>
    <message>
        <source>No game running. New Game (F2) starts one.</source>
        <translation>Aucune partie en cours. Nouvelle partie (F2) en lance une.</translation>
    </message>
    <message>
        <source>Game running.</source>
        <translation>Partie en cours.</translation>
    </message>
    <message>
        <source>No piece yet</source>
        <translation>Pas encore de pièce</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Annonce</translation>
    </message>
    <message>
        <source>Column %1.</source>
        <extracomment>Said as the falling piece moves; %1 is its column counted from the left.</extracomment>
        <translation>Colonne %1.</translation>
    </message>
    <message>
        <source>Cleared for %1 points.</source>
        <extracomment>Said as gems clear; %1 is the points the clear brought.</extracomment>
        <translation>Alignement effacé&#xa0;: %1 points.</translation>
    </message>
    <message>
        <source>Falling piece from top to bottom: %1, %2, %3; column %4 of %5.</source>
        <extracomment>%1 to %3 are gem colours, %4 the piece&apos;s column counted from the left, %5 the number of columns.</extracomment>
        <translation>Pièce qui tombe, de haut en bas&#xa0;: %1, %2, %3&#xa0;; colonne %4 sur %5.</translation>
    </message>
    <message>
        <source>Score: %1, place %2 in the highscores.</source>
        <extracomment>Said at the end of a game whose score enters the highscores; %1 is the score as the window shows it, %2 the place it takes, 1 to 10.</extracomment>
        <translation>Score&#xa0;: %1, place %2 du palmarès.</translation>
    </message>
    <message>
        <source>%1, column %2</source>
        <extracomment>Said as a new piece starts falling: its colours (a list of three), then its column counted from the left.</extracomment>
        <translation>%1, colonne %2</translation>
    </message>
    <message>
        <source>Next: %1</source>
        <extracomment>Said when the player asks for the piece after the falling one; %1 is its colours, top to bottom.</extracomment>
        <translation>Suivante&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <extracomment>A piece&apos;s colours, top to bottom; %1 to %3 are gem colours.</extracomment>
        <translation>%1, %2, %3</translation>
    </message>
    <message>
        <source>From top to bottom: %1</source>
        <extracomment>%1 is a piece&apos;s colours, top to bottom.</extracomment>
        <translation>De haut en bas&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>lumivorne::SpeedLevelsWindow</name>
    <message>
        <source>Adjust Speed Levels</source>
        <translation>Régler les vitesses</translation>
    </message>
    <message>
        <source>Adjust Speed Levels:</source>
        <translation>Vitesse de chaque niveau&#xa0;:</translation>
    </message>
    <message>
        <source>Level:</source>
        <translation>Niveau&#xa0;:</translation>
    </message>
    <message>
        <source>Speed Value:</source>
        <translation>Valeur&#xa0;:</translation>
    </message>
    <message>
        <source>NOTE: The smaller the value, the faster the speed.</source>
        <translation>REMARQUE&#xa0;: plus la valeur est petite, plus le jeu est rapide.</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Niveau %1</translation>
    </message>
    <message>
        <source>Set Defaults</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>An error has occured! Make sure you only enter numbers, not letters or any other characters.</source>
        <translation>Une erreur s’est produite&#xa0;! Entrez uniquement des chiffres, sans lettres ni autres caractères.</translation>
    </message>
    <message>
        <source>Speed value has been updated successfully!</source>
        <translation>La vitesse a bien été modifiée&#xa0;!</translation>
    </message>
    <message>
        <source>All speed values have been reset back to their default values.</source>
        <translation>Toutes les vitesses ont retrouvé leurs valeurs par défaut.</translation>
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
