<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: %1 [options]</source>
        <translation>Aufruf: %1 [Optionen]</translation>
    </message>
    <message>
        <source>A night-time artillery duel for one or two players.</source>
        <translation>Ein nächtliches Artillerieduell für einen oder zwei Spieler.</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Optionen:</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Diese Hilfe zeigen und beenden.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Die Version zeigen und beenden.</translation>
    </message>
    <message>
        <source>Keep the player file in DIR (default: $VARNHOLT_DATA_DIR, else $XDG_DATA_HOME/Varnholt).</source>
        <translation>Die Spielerdatei im Ordner DIR ablegen (sonst $VARNHOLT_DATA_DIR, danach $XDG_DATA_HOME/Varnholt).</translation>
    </message>
    <message>
        <source>Seed the random source with N, so a set can be played again exactly.</source>
        <translation>Den Zufall mit N starten, damit sich eine Partie genau wiederholen lässt.</translation>
    </message>
    <message>
        <source>Speak the language CODE (de, fr, ...) instead of the desktop&apos;s; en for English.</source>
        <translation>In der Sprache CODE (de, fr, ...) statt der des Desktops sprechen; en für Englisch.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Unerwartetes Argument „%1“.</translation>
    </message>
    <message>
        <source>--data-dir needs a folder.</source>
        <translation>--data-dir braucht einen Ordner.</translation>
    </message>
    <message>
        <source>--lang needs a language code.</source>
        <translation>--lang braucht einen Sprachcode.</translation>
    </message>
    <message>
        <source>--seed needs a whole number from 0 up, not &apos;%1&apos;.</source>
        <translation>--seed braucht eine ganze Zahl ab 0, nicht „%1“.</translation>
    </message>
    <message>
        <source>Watch the set kept in FILE.</source>
        <translation>Die in DATEI gespeicherte Partie ansehen.</translation>
    </message>
    <message>
        <source>With --replay: check FILE without a display (exit 0: it agrees, 1: it does not, 2: unreadable).</source>
        <translation>Mit --replay: FILE ohne Bildschirm prüfen (Status 0: stimmt, 1: stimmt nicht, 2: unlesbar).</translation>
    </message>
    <message>
        <source>--replay needs a file.</source>
        <translation>--replay braucht eine Datei.</translation>
    </message>
    <message>
        <source>--verify needs --replay FILE.</source>
        <translation>--verify braucht --replay FILE.</translation>
    </message>
    <message>
        <source>Host a network duel, on PORT if one follows (default 47613).</source>
        <translation>Ein Netzwerkduell ausrichten, auf PORT, falls angegeben (sonst 47613).</translation>
    </message>
    <message>
        <source>Join the network duel hosted at HOST (a name or address, :PORT optional).</source>
        <translation>Dem Netzwerkduell auf HOST beitreten (Name oder Adresse, :PORT nach Wahl).</translation>
    </message>
    <message>
        <source>The four-digit join code of the duel (with --join; with --host, its own).</source>
        <translation>Der vierstellige Beitrittscode des Duells (mit --join; mit --host der eigene).</translation>
    </message>
    <message>
        <source>--host needs a port from 1 to 65535.</source>
        <translation>--host braucht einen Port von 1 bis 65535.</translation>
    </message>
    <message>
        <source>--host and --join cannot go together.</source>
        <translation>--host und --join gehen nicht zusammen.</translation>
    </message>
    <message>
        <source>--join needs a host.</source>
        <translation>--join braucht einen Rechner.</translation>
    </message>
    <message>
        <source>--join needs --code NNNN.</source>
        <translation>--join braucht --code NNNN.</translation>
    </message>
    <message>
        <source>--code goes with --host or --join.</source>
        <translation>--code gehört zu --host oder --join.</translation>
    </message>
    <message>
        <source>--code needs four digits, not &apos;%1&apos;.</source>
        <translation>--code braucht vier Ziffern, nicht „%1“.</translation>
    </message>
</context>
<context>
    <name>Connection</name>
    <message>
        <source>No answer from %1 within %2 seconds.</source>
        <translation>Keine Antwort von %1 innerhalb von %2 Sekunden.</translation>
    </message>
    <message>
        <source>no address</source>
        <translation>keine Adresse</translation>
    </message>
    <message>
        <source>%1 cannot be found (%2).</source>
        <translation>%1 ist nicht zu finden (%2).</translation>
    </message>
    <message>
        <source>No game answers at %1 port %2 (%3).</source>
        <translation>Unter %1, Port %2, antwortet kein Spiel (%3).</translation>
    </message>
</context>
<context>
    <name>DataFolder</name>
    <message>
        <source>%1: is not a folder</source>
        <translation>%1: ist kein Ordner</translation>
    </message>
    <message>
        <source>could not be created</source>
        <translation>konnte nicht angelegt werden</translation>
    </message>
</context>
<context>
    <name>DisplayCheck</name>
    <message>
        <source>Varnholt needs a graphical desktop, and no display is set (DISPLAY is empty).</source>
        <translation>Varnholt braucht eine grafische Oberfläche, und es ist kein Bildschirm eingestellt (DISPLAY ist leer).</translation>
    </message>
    <message>
        <source>Varnholt needs a graphical desktop, and the display &quot;%1&quot; could not be opened.</source>
        <translation>Varnholt braucht eine grafische Oberfläche, und der Bildschirm „%1“ ließ sich nicht öffnen.</translation>
    </message>
</context>
<context>
    <name>Duel</name>
    <message>
        <source>The other game is Varnholt %1 (network protocol %2); this one is Varnholt %3 (network protocol %4). Both players need the same version.</source>
        <translation>Das andere Spiel ist Varnholt %1 (Netzwerkprotokoll %2), dieses ist Varnholt %3 (Netzwerkprotokoll %4). Beide Spieler brauchen dieselbe Version.</translation>
    </message>
    <message>
        <source>That game already has its second player.</source>
        <translation>Dieses Spiel hat seinen zweiten Spieler schon.</translation>
    </message>
    <message>
        <source>The join code was not accepted.</source>
        <translation>Der Beitrittscode wurde nicht angenommen.</translation>
    </message>
    <message>
        <source>The other game&apos;s share of the seed does not match what it promised: the game is refused.</source>
        <translation>Der Anteil des anderen Spiels am Startwert passt nicht zu seiner Zusage: das Spiel wird abgelehnt.</translation>
    </message>
    <message>
        <source>The other game sent a message this game cannot accept, so the connection is closed: the set is abandoned.</source>
        <translation>Das andere Spiel hat eine Nachricht geschickt, die dieses Spiel nicht annehmen kann; die Verbindung ist getrennt und die Partie abgebrochen.</translation>
    </message>
    <message>
        <source>The other game sent a message this game cannot accept, so the connection is closed.</source>
        <translation>Das andere Spiel hat eine Nachricht geschickt, die dieses Spiel nicht annehmen kann; die Verbindung ist getrennt.</translation>
    </message>
    <message>
        <source>The connection to the other game was lost: the set is abandoned.</source>
        <translation>Die Verbindung zum anderen Spiel ist abgerissen: die Partie ist abgebrochen.</translation>
    </message>
    <message>
        <source>The connection to the other game was lost.</source>
        <translation>Die Verbindung zum anderen Spiel ist abgerissen.</translation>
    </message>
    <message>
        <source>The other game has not answered for 15 seconds, so the connection is lost: the set is abandoned.</source>
        <translation>Das andere Spiel hat 15 Sekunden lang nicht geantwortet; die Verbindung ist verloren und die Partie abgebrochen.</translation>
    </message>
    <message>
        <source>The other game has not answered for 15 seconds, so the connection is lost.</source>
        <translation>Das andere Spiel hat 15 Sekunden lang nicht geantwortet; die Verbindung ist verloren.</translation>
    </message>
    <message>
        <source>The two games no longer agree: the set is abandoned</source>
        <translation>Die beiden Spiele stimmen nicht mehr überein: die Partie ist abgebrochen</translation>
    </message>
    <message>
        <source>The other player has left the set: the set is abandoned.</source>
        <translation>Der andere Spieler hat die Partie verlassen: die Partie ist abgebrochen.</translation>
    </message>
    <message>
        <source>The other player has left the set.</source>
        <translation>Der andere Spieler hat die Partie verlassen.</translation>
    </message>
    <message>
        <source>%1 has left the set: the set is abandoned.</source>
        <translation>%1 hat die Partie verlassen: die Partie ist abgebrochen.</translation>
    </message>
    <message>
        <source>%1 has left the set.</source>
        <translation>%1 hat die Partie verlassen.</translation>
    </message>
</context>
<context>
    <name>DuelSession</name>
    <message>
        <source>Port %1, join code %2</source>
        <translation>Port %1, Beitrittscode %2</translation>
    </message>
    <message>
        <source>Connecting to %1...</source>
        <translation>Verbinde mit %1 …</translation>
    </message>
    <message>
        <source>Connected: pick your player</source>
        <translation>Verbunden: wähle deinen Spieler</translation>
    </message>
    <message>
        <source>%1 is ready</source>
        <translation>%1 ist bereit</translation>
    </message>
    <message>
        <source>A wrong code was tried. Port %1, join code %2</source>
        <translation>Ein falscher Code wurde versucht. Port %1, Beitrittscode %2</translation>
    </message>
    <message>
        <source>Checking the join code...</source>
        <translation>Der Beitrittscode wird geprüft ...</translation>
    </message>
    <message>
        <source>A wrong code was tried.</source>
        <translation>Ein falscher Code wurde versucht.</translation>
    </message>
</context>
<context>
    <name>FriendMail</name>
    <message>
        <source>&apos;%1&apos; computer game from %2</source>
        <translation>Computerspiel „%1“ von %2</translation>
    </message>
    <message>
        <source>I just came across this &apos;Artillery Game&apos; from %1, called &apos;%2&apos; that is really addictive, and I thought you might want to know about it.</source>
        <translation>Ich bin gerade auf ein Artilleriespiel von %1 gestoßen, es heißt „%2“ und macht richtig süchtig. Ich dachte, das könnte dich interessieren.</translation>
    </message>
    <message>
        <source>You can download and install it for free at %1&apos;s web site (%2). The direct download link is</source>
        <translation>Du kannst es kostenlos auf der Website von %1 (%2) herunterladen und installieren. Der direkte Link zum Herunterladen:</translation>
    </message>
    <message>
        <source>Check it out if you want and tell me what you think about it.</source>
        <translation>Schau es dir an, wenn du magst, und sag mir, wie du es findest.</translation>
    </message>
</context>
<context>
    <name>InstanceLock</name>
    <message>
        <source>%1 is a folder, where the program keeps its lock file.</source>
        <translation>%1 ist ein Ordner; dort legt das Programm aber seine Sperrdatei ab.</translation>
    </message>
    <message>
        <source>The old lock file %1 could not be removed: %2.</source>
        <translation>Die alte Sperrdatei %1 ließ sich nicht entfernen: %2.</translation>
    </message>
    <message>
        <source>The lock file %1 could not be created: the folder %2 cannot be written.</source>
        <translation>Die Sperrdatei %1 ließ sich nicht anlegen: In den Ordner %2 kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>The lock file %1 could not be created.</source>
        <translation>Die Sperrdatei %1 ließ sich nicht anlegen.</translation>
    </message>
    <message>
        <source>%1 is not a regular file, where the program keeps its lock file.</source>
        <translation>%1 ist keine gewöhnliche Datei; dort legt das Programm aber seine Sperrdatei ab.</translation>
    </message>
</context>
<context>
    <name>PlayerFile</name>
    <message>
        <source>Could not write the new contents of %1 to %2: %3</source>
        <translation>Der neue Inhalt von %1 ließ sich nicht nach %2 schreiben: %3</translation>
    </message>
    <message>
        <source>Could not put %1 in place of %2: %3</source>
        <translation>%1 ließ sich nicht an die Stelle von %2 setzen: %3</translation>
    </message>
    <message>
        <source>could not be read</source>
        <translation>konnte nicht gelesen werden</translation>
    </message>
    <message>
        <source>no player %1</source>
        <translation>kein Spieler Nr. %1</translation>
    </message>
    <message>
        <source>player %1 could not be read</source>
        <translation>Spieler Nr. %1 konnte nicht gelesen werden</translation>
    </message>
    <message>
        <source>is not a regular file</source>
        <translation>ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>is a link to %1, a file of another user; the Player List is neither read nor changed through it</source>
        <translation>ist eine Verknüpfung auf %1, eine Datei eines anderen Benutzers; darüber wird die Spielerliste weder gelesen noch geändert</translation>
    </message>
    <message>
        <source>is a link that belongs to another user; the Player List is neither read nor changed through it</source>
        <translation>ist eine Verknüpfung, die einem anderen Benutzer gehört; darüber wird die Spielerliste weder gelesen noch geändert</translation>
    </message>
    <message>
        <source>could not be read: %1</source>
        <translation>konnte nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>is a link, where the program keeps its lock file</source>
        <translation>ist eine Verknüpfung; dort legt das Programm aber seine Sperrdatei ab</translation>
    </message>
    <message>
        <source>is being changed by another copy of %1; please try again</source>
        <translation>wird gerade von einer anderen Kopie von %1 geändert; bitte versuch es noch einmal</translation>
    </message>
    <message>
        <source>%1 is no longer in the Player List %2: it was changed meanwhile, perhaps by another copy of %3.</source>
        <translation>%1 steht nicht mehr in der Spielerliste %2: Sie wurde inzwischen geändert, vielleicht von einer anderen Kopie von %3.</translation>
    </message>
    <message>
        <source>%1 is already in the Player List %2.</source>
        <translation>%1 steht schon in der Spielerliste %2.</translation>
    </message>
    <message>
        <source>holds %1 players already</source>
        <translation>enthält schon %1 Spieler</translation>
    </message>
</context>
<context>
    <name>PlayerGrid</name>
    <message>
        <source>&lt;Double-Click to Select Player|^Sets Played/Won|^Average Score|^Current Ranking|Rec#Holder</source>
        <translation>&lt;Doppelklick wählt den Spieler|^Partien
gesp./gew.|^Punkte im Schnitt|^Aktueller Rang|Rec#Holder</translation>
    </message>
</context>
<context>
    <name>Players</name>
    <message>
        <source>Computer</source>
        <translation>Computer</translation>
    </message>
</context>
<context>
    <name>PrintText</name>
    <message>
        <source>(page %1)</source>
        <translation>(Seite %1)</translation>
    </message>
    <message>
        <source>The document could not be finished.</source>
        <translation>Das Dokument konnte nicht fertiggestellt werden.</translation>
    </message>
</context>
<context>
    <name>QtServices</name>
    <message>
        <source>Varnholt: no sound device found; the game plays silently.</source>
        <translation>Varnholt: Kein Audiogerät gefunden; das Spiel bleibt stumm.</translation>
    </message>
</context>
<context>
    <name>Standard</name>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Could not establish an internet connection!</source>
        <translation>Es konnte keine Internetverbindung hergestellt werden!</translation>
    </message>
</context>
<context>
    <name>StringTable</name>
    <message>
        <source>A game is a set of rounds, 10 unless you have chosen 5 or 20 on the options tab of the Player List. Every round is fought on a newly drawn battlefield, and both guns start every round with 100 men. In the first round the starting player is drawn by chance (a human always starts against the computer); after that, the loser of the previous round fires first.

Aiming. On your turn your controls are enabled and the other player&apos;s are greyed. Set the muzzle speed (100 to 999) and the angle of elevation (10 to 90 degrees) with your two sliders, then press Shoot, press Enter, or click on your own gun. The arrow keys move a slider by one step, Page Up and Page Down by ten steps of speed or five degrees of angle, and Tab moves between the controls, so the whole game can be played from the keyboard. Think about the conditions and about where your last shell landed, and correct from there.

The field. The frame of each player shows the name, the speed and angle set and the men still at the gun; the round number and the game speed are shown as well. On the Small field only the frame of the player whose turn it is can be seen. The shell may rise high above the top of the window, out of sight, and come down again, so a steep shot is not lost just because it leaves the picture; a shell that leaves the field on the left or right is lost.

Playing the computer. When the computer is your opponent it always plays the right-hand gun and you fire first in the first round. On its turn the controls are greyed while it sets its own speed and angle and fires; like any player it learns from where its last shell came down. At Good it closes in on your gun quickly, at Poor it takes its time.

What a shell does. A shell that lands on the enemy gun destroys it and wins the round. A shell that lands on your own gun loses the round. A shell that bursts close to the enemy gun, a near miss, kills some of its men: the closer the burst, the more men are lost. A shell that flies off the side of the field kills nobody. After every shot that does not decide the round, between 1 and 15 of the shooter&apos;s own men desert. A gun with no men left is abandoned: its player loses the round when his next turn comes.

Between rounds. When a round is decided, a round summary shows the rounds won, the men killed in this round and in the whole set by each player, with a remark from the computer. After the last round a set summary names the winner of the set, decided by set points: one point for every three enemy men killed in the set, plus seven points for every round won. When it is closed, the standings of both players are updated, the Player List is re-ranked and shown again.

Options during the game. The Game Speed slider sets how fast shells, bursts and meteors move; the Sound box switches the game&apos;s sounds on or off; Trajectory leaves the path of every shell drawn on the field; Meteors and Lightning show the night-sky events while the players are idle; Wind adds a wind that changes every round and is shown beside the box, with its strength and its direction. These choices are kept for the next set.

The night sky. Meteors and lightning come only while the player whose turn it is has left the controls alone for at least 12 seconds, and never while a shell is in the air. A meteor streaks across the sky and, if it reaches the ground, bursts there with a crater; a lightning strike draws up to four jagged bolts and is followed by thunder. Neither of them harms the guns or their men.

Leaving a set. Press Quit or Esc to leave the set. In the middle of a set the game asks whether you are sure; a set that is left before its last round is lost: its results are not recorded and nobody is re-ranked.</source>
        <comment>1200</comment>
        <translation>Ein Spiel ist eine Partie aus Runden, 10, wenn du auf der Optionen-Karte der Spielerliste nicht 5 oder 20 gewählt hast. Jede Runde wird auf einem neu gezeichneten Schlachtfeld ausgetragen, und beide Geschütze beginnen jede Runde mit 100 Mann. In der ersten Runde entscheidet der Zufall, wer anfängt (gegen den Computer fängt immer der Mensch an); danach schießt der Verlierer der vorigen Runde zuerst.

Zielen. Bist du am Zug, sind deine Bedienelemente frei und die des anderen grau. Stell mit deinen beiden Schiebern die Mündungsgeschwindigkeit (100 bis 999) und den Erhöhungswinkel (10 bis 90 Grad) ein, dann drück auf Feuer, drück die Eingabetaste oder klick auf dein eigenes Geschütz. Die Pfeiltasten verschieben einen Schieber um einen Schritt, Bild auf und Bild ab um zehn Tempostufen oder fünf Grad, und mit Tab geht es von Element zu Element, so dass sich das ganze Spiel mit der Tastatur spielen lässt. Denk an die Bedingungen und daran, wo deine letzte Granate gelandet ist, und korrigiere von dort aus.

Das Feld. Der Rahmen jedes Spielers zeigt den Namen, das eingestellte Tempo und den Winkel und die Männer, die noch am Geschütz stehen; dazu werden die Rundennummer und das Spieltempo angezeigt. Auf dem kleinen Feld ist nur der Rahmen des Spielers zu sehen, der am Zug ist. Die Granate kann weit über den oberen Fensterrand steigen, außer Sicht, und wieder herunterkommen; ein steiler Schuss ist also nicht verloren, nur weil er das Bild verlässt. Eine Granate, die das Feld links oder rechts verlässt, ist verloren.

Gegen den Computer. Ist der Computer dein Gegner, spielt er immer das rechte Geschütz, und du schießt in der ersten Runde zuerst. In seinem Zug sind die Bedienelemente grau, während er Tempo und Winkel einstellt und feuert; wie jeder Spieler lernt er daraus, wo seine letzte Granate heruntergekommen ist. Auf Gut nimmt er dein Geschütz schnell in die Zange, auf Schwach lässt er sich Zeit.

Was eine Granate anrichtet. Eine Granate, die auf dem gegnerischen Geschütz landet, zerstört es und gewinnt die Runde. Eine Granate auf dem eigenen Geschütz verliert die Runde. Eine Granate, die dicht neben dem gegnerischen Geschütz explodiert, ein Beinahetreffer, tötet einige seiner Männer: Je näher die Explosion, desto mehr Männer fallen. Eine Granate, die seitlich aus dem Feld fliegt, trifft niemanden. Nach jedem Schuss, der die Runde nicht entscheidet, laufen dem Schützen 1 bis 15 eigene Männer davon. Ein Geschütz ohne Männer ist verlassen: Sein Spieler verliert die Runde, wenn er das nächste Mal am Zug ist.

Zwischen den Runden. Ist eine Runde entschieden, zeigt eine Rundenübersicht die gewonnenen Runden und die Treffer jedes Spielers in dieser Runde und in der ganzen Partie, dazu einen Kommentar des Computers. Nach der letzten Runde nennt eine Partieübersicht den Sieger der Partie, entschieden nach Partiepunkten: ein Punkt für je drei getötete Gegner in der Partie und sieben Punkte für jede gewonnene Runde. Wird sie geschlossen, wird die Wertung beider Spieler aktualisiert, die Spielerliste neu sortiert und wieder gezeigt.

Einstellungen während des Spiels. Der Schieber Spieltempo bestimmt, wie schnell sich Granaten, Explosionen und Meteore bewegen; das Feld Ton schaltet die Geräusche des Spiels ein oder aus; Flugbahn lässt die Bahn jeder Granate auf dem Feld stehen; Meteore und Blitze zeigen die Ereignisse am Nachthimmel, während die Spieler untätig sind; Wind bringt einen Wind ins Spiel, der jede Runde wechselt und neben dem Feld mit Stärke und Richtung angezeigt wird. Diese Einstellungen bleiben für die nächste Partie erhalten.

Der Nachthimmel. Meteore und Blitze kommen nur, wenn der Spieler am Zug die Bedienelemente mindestens 12 Sekunden lang nicht angerührt hat, und nie, solange eine Granate in der Luft ist. Ein Meteor zieht über den Himmel und schlägt, wenn er den Boden erreicht, dort mit einem Krater ein; ein Blitzschlag zeichnet bis zu vier gezackte Blitze, und danach donnert es. Keines von beiden schadet den Geschützen oder ihren Männern.

Eine Partie verlassen. Drück auf Partie beenden oder Esc, um die Partie zu verlassen. Mitten in einer Partie fragt das Spiel, ob du sicher bist; eine Partie, die vor ihrer letzten Runde verlassen wird, ist verloren: Ihre Ergebnisse werden nicht eingetragen, und niemand wird neu eingestuft.</translation>
    </message>
    <message>
        <source>GAME TIPS
----------------------------------------

Strike early
----------------------------------------
Each gun begins a round with 100 men, and after every shot that does not decide the round a few of the shooter&apos;s men desert. A direct hit credits the shooter with all the men the enemy still had at that moment, so the sooner you destroy the enemy, the more kills you are credited with. A round that drags on costs both sides men and brings in fewer points.

How the set is won
----------------------------------------
The winner of a set is decided by rounds won and by enemy killed: every round won is worth seven set points, and every three enemy men killed in the set are worth one more. A player who wins fewer rounds can still take the set with many early hits and near misses.

Speed and angle
----------------------------------------
Use the angle to clear the hills between the guns and for large corrections left or right; use the speed for small corrections. If your shell comes down right on the enemy gun but does not explode there, you are a hair too short or too long: change the speed by one or two steps and try again. With the wind on, remember that it pushes every shell the same way for the whole round, and the longer a shell is in the air, the further it drifts.

Game speed
----------------------------------------
The game speed starts at 50. Move the Game Speed slider until the flight of a shell looks right to you: lower is slower, higher is faster. When a set ends or you leave it after changing the speed, the game asks whether to keep the new speed for the next time.

Playing the computer
----------------------------------------
The computer&apos;s results are not recorded unless it is in the Player List. Add a player named exactly &quot;Computer&quot;: that entry is then chosen as the computer opponent, and its sets, average and ranking are kept like anyone&apos;s.</source>
        <comment>1300</comment>
        <translation>SPIELTIPPS
----------------------------------------

Früh zuschlagen
----------------------------------------
Jedes Geschütz beginnt eine Runde mit 100 Mann, und nach jedem Schuss, der die Runde nicht entscheidet, laufen dem Schützen ein paar Männer davon. Ein Volltreffer schreibt dem Schützen alle Männer gut, die der Gegner in diesem Moment noch hatte: Je früher du den Gegner zerstörst, desto mehr Treffer bekommst du. Eine Runde, die sich hinzieht, kostet beide Seiten Männer und bringt weniger Punkte.

Wie man eine Partie gewinnt
----------------------------------------
Über den Sieg in einer Partie entscheiden gewonnene Runden und getötete Gegner: Jede gewonnene Runde zählt sieben Partiepunkte, und je drei in der Partie getötete Gegner zählen einen weiteren. Wer weniger Runden gewinnt, kann die Partie mit vielen frühen Volltreffern und Beinahetreffern trotzdem holen.

Tempo und Winkel
----------------------------------------
Nimm den Winkel, um über die Hügel zwischen den Geschützen zu kommen und für große Korrekturen nach links oder rechts; nimm das Tempo für kleine Korrekturen. Kommt deine Granate genau auf dem gegnerischen Geschütz herunter, explodiert dort aber nicht, bist du um Haaresbreite zu kurz oder zu weit: Ändere das Tempo um ein, zwei Stufen und versuch es noch einmal. Bei eingeschaltetem Wind denk daran, dass er jede Granate die ganze Runde lang in dieselbe Richtung drückt, und je länger eine Granate in der Luft ist, desto weiter treibt sie ab.

Spieltempo
----------------------------------------
Das Spieltempo beginnt bei 50. Schieb den Regler Spieltempo, bis dir der Flug einer Granate richtig vorkommt: weniger ist langsamer, mehr ist schneller. Endet eine Partie oder verlässt du sie, nachdem du das Tempo geändert hast, fragt das Spiel, ob es das neue Tempo für das nächste Mal behalten soll.

Gegen den Computer
----------------------------------------
Die Ergebnisse des Computers werden nur eingetragen, wenn er in der Spielerliste steht. Nimm einen Spieler mit genau dem Namen „Computer“ auf: Dieser Eintrag wird dann als Computergegner gewählt, und seine Partien, sein Schnitt und sein Rang werden geführt wie bei jedem anderen.</translation>
    </message>
    <message>
        <source>After every completed set, when the set summary is closed, the standings of the two players are brought up to date and everybody in the Player List is rated again.

The scores. Each player&apos;s score for the set is the set points of the set summary: one point for every three enemy men killed in the set, plus seven points for every round won. The set is added to the player&apos;s sets played, the winner also gets a set won, and the average score becomes the total of all the player&apos;s set points divided by the sets played (a new player&apos;s earlier total counts as 1).

The rating. Every player who has finished at least one set then gets a rating worked out from the average score, the sets won and the sets played:

rating = 1000 - average x (won + 0.01) / (played + 0.01) + (won + 0.05) + (played + 0.025)

A lower rating is better. A high average counts most, especially when many of the sets played were won; the sets themselves add a little, so an average earned in fewer sets ranks slightly higher. The list is sorted by rating, best first, and each rated player&apos;s ranking is his place in the list. Players who have not finished a set yet have no ranking and are listed together after those whose rating is better than theirs.

When the list has only one player, his results are recorded but nobody is re-ranked. A set that is left before its last round changes nobody&apos;s standings.

The computer is rated like everyone else when it is in the list as a player named &quot;Computer&quot;.</source>
        <comment>1400</comment>
        <translation>Nach jeder zu Ende gespielten Partie wird, sobald die Partieübersicht geschlossen ist, die Wertung der beiden Spieler auf den neuesten Stand gebracht, und alle in der Spielerliste werden neu bewertet.

Die Punkte. Die Punkte eines Spielers für die Partie sind die Partiepunkte aus der Partieübersicht: ein Punkt für je drei in der Partie getötete Gegner und sieben Punkte für jede gewonnene Runde. Die Partie zählt zu den gespielten Partien des Spielers, der Sieger bekommt dazu eine gewonnene Partie, und der Schnitt ist die Summe aller Partiepunkte des Spielers geteilt durch die gespielten Partien (die bisherige Summe eines neuen Spielers zählt als 1).

Die Wertung. Jeder Spieler, der mindestens eine Partie zu Ende gespielt hat, bekommt dann eine Wertung aus seinem Schnitt, seinen gewonnenen und seinen gespielten Partien:

Wertung = 1000 - Schnitt x (gewonnen + 0.01) / (gespielt + 0.01) + (gewonnen + 0.05) + (gespielt + 0.025)

Eine niedrigere Wertung ist besser. Am meisten zählt ein hoher Schnitt, besonders wenn viele der gespielten Partien gewonnen wurden; die Partien selbst fügen ein wenig hinzu, so dass ein Schnitt aus weniger Partien etwas höher eingestuft wird. Die Liste ist nach der Wertung sortiert, der Beste zuerst, und der Rang jedes bewerteten Spielers ist sein Platz in der Liste. Spieler, die noch keine Partie zu Ende gespielt haben, haben keinen Rang und stehen gemeinsam hinter denen, deren Wertung besser ist als ihre.

Steht nur ein Spieler in der Liste, werden seine Ergebnisse eingetragen, aber niemand wird neu eingestuft. Eine Partie, die vor ihrer letzten Runde verlassen wird, ändert an niemandes Wertung etwas.

Der Computer wird wie alle anderen bewertet, wenn er als Spieler mit dem Namen „Computer“ in der Liste steht.</translation>
    </message>
    <message>
        <source>You just shot yourself. (Thought you&apos;d want to know...)</source>
        <comment>2000</comment>
        <translation>Du hast gerade dich selbst erwischt. (Dachte, das willst du wissen …)</translation>
    </message>
    <message>
        <source>Many would consider that rather destructive behavior--</source>
        <comment>2001</comment>
        <translation>Manche würden das ziemlich selbstzerstörerisch nennen –</translation>
    </message>
    <message>
        <source>The OTHER guy! The OTHER guy! (Hang in there, buddy)</source>
        <comment>2002</comment>
        <translation>Den ANDEREN! Den ANDEREN! (Halt durch, Kumpel)</translation>
    </message>
    <message>
        <source>Ouch! That was a bit silly, don&apos;t you think?</source>
        <comment>2003</comment>
        <translation>Autsch! Das war ein bisschen albern, oder?</translation>
    </message>
    <message>
        <source>Just a little itty bitty bit off the mark, don&apos;t you think?</source>
        <comment>2004</comment>
        <translation>Nur ein klitzekleines bisschen daneben, oder?</translation>
    </message>
    <message>
        <source>Cute-- what do you do for an encore?</source>
        <comment>2005</comment>
        <translation>Niedlich – und was kommt als Zugabe?</translation>
    </message>
    <message>
        <source>Things aren&apos;t THAT bad, are they?</source>
        <comment>2006</comment>
        <translation>So schlimm ist es doch gar nicht, oder?</translation>
    </message>
    <message>
        <source>My blind senile great-grandmother did that once...</source>
        <comment>2007</comment>
        <translation>Meine blinde, senile Urgroßmutter hat das auch mal gemacht …</translation>
    </message>
    <message>
        <source>Look, if you want to quit, just say so!</source>
        <comment>2008</comment>
        <translation>Hör mal, wenn du aufhören willst, sag&apos;s einfach!</translation>
    </message>
    <message>
        <source>My, my-- aren&apos;t we fumbly today!</source>
        <comment>2009</comment>
        <translation>Na, na – heute etwas tollpatschig, was?</translation>
    </message>
    <message>
        <source>Put your glasses on! Go for the OTHER one!!!</source>
        <comment>2010</comment>
        <translation>Setz die Brille auf! Ziel auf den ANDEREN!!!</translation>
    </message>
    <message>
        <source>Was that a cry for help, or just really bad aim?</source>
        <comment>2011</comment>
        <translation>War das ein Hilferuf oder nur richtig mieses Zielen?</translation>
    </message>
    <message>
        <source>Just call your therapist and get more medication, okay?</source>
        <comment>2012</comment>
        <translation>Ruf einfach deinen Therapeuten an und lass dir mehr Tabletten geben, ja?</translation>
    </message>
    <message>
        <source>Have we been skipping our medication lately?</source>
        <comment>2013</comment>
        <translation>Haben wir in letzter Zeit unsere Tabletten vergessen?</translation>
    </message>
    <message>
        <source>Wow! I bet the other player liked THAT shot!</source>
        <comment>2014</comment>
        <translation>Wow! DER Schuss hat dem anderen bestimmt gefallen!</translation>
    </message>
    <message>
        <source>Did you do that on purpose?</source>
        <comment>2015</comment>
        <translation>Hast du das mit Absicht gemacht?</translation>
    </message>
    <message>
        <source>Computer suicide-- Who would&apos;ve guessed?!</source>
        <comment>2016</comment>
        <translation>Selbstmord eines Computers – wer hätte das gedacht?!</translation>
    </message>
    <message>
        <source>Need help? Call 1-900-Who-Cares!!</source>
        <comment>2017</comment>
        <translation>Brauchst du Hilfe? Ruf die Hotline 0900-Interessiert-Keinen an!!</translation>
    </message>
    <message>
        <source>There&apos;s all kinds of self-abuse, I know, but--</source>
        <comment>2018</comment>
        <translation>Es gibt alle möglichen Arten, sich selbst wehzutun, ich weiß, aber –</translation>
    </message>
    <message>
        <source>Next time, try adjusting the-- oh, never mind!</source>
        <comment>2019</comment>
        <translation>Versuch nächstes Mal, den … ach, vergiss es!</translation>
    </message>
    <message>
        <source>Pressing the (Esc) key just isn&apos;t your style, huh?</source>
        <comment>2020</comment>
        <translation>Die Esc-Taste drücken ist einfach nicht dein Stil, was?</translation>
    </message>
    <message>
        <source>Let me guess: You&apos;re incredibly bored, right?</source>
        <comment>2021</comment>
        <translation>Lass mich raten: Dir ist unglaublich langweilig, stimmt&apos;s?</translation>
    </message>
    <message>
        <source>Wouldn&apos;t sleeping pills be a little less drastic?</source>
        <comment>2022</comment>
        <translation>Wären Schlaftabletten nicht etwas weniger drastisch?</translation>
    </message>
    <message>
        <source>Take some medication and chill out!</source>
        <comment>2023</comment>
        <translation>Nimm eine Tablette und komm runter!</translation>
    </message>
    <message>
        <source>Man, am I hot or WHAT?!</source>
        <comment>2100</comment>
        <translation>Mann, bin ich gut oder WAS?!</translation>
    </message>
    <message>
        <source>Wow, right in the belly, huh? (Yesssssssss!!!!)</source>
        <comment>2101</comment>
        <translation>Wow, mitten in den Bauch, was? (Jaaaaaaaa!!!!)</translation>
    </message>
    <message>
        <source>Get a mop, your blood&apos;s everywhere!</source>
        <comment>2102</comment>
        <translation>Hol einen Wischmopp, dein Blut ist überall!</translation>
    </message>
    <message>
        <source>Blowing you up is so much fun (and so EASY)!</source>
        <comment>2103</comment>
        <translation>Dich in die Luft zu jagen macht so viel Spaß (und ist so EINFACH)!</translation>
    </message>
    <message>
        <source>C&apos;mon-- do you enjoy such utter humiliation?</source>
        <comment>2104</comment>
        <translation>Na komm – gefällt dir so eine Demütigung etwa?</translation>
    </message>
    <message>
        <source>I did that shot with my serial ports closed!</source>
        <comment>2105</comment>
        <translation>Den Schuss hab ich mit geschlossenen Schnittstellen abgegeben!</translation>
    </message>
    <message>
        <source>I shot that one with one circuit tied behind my chip!</source>
        <comment>2106</comment>
        <translation>Den hab ich mit einem Schaltkreis hinterm Chip gebunden geschossen!</translation>
    </message>
    <message>
        <source>Did you have Wimp-Flakes for breakfast?</source>
        <comment>2107</comment>
        <translation>Gab&apos;s zum Frühstück Weichei-Flakes?</translation>
    </message>
    <message>
        <source>What&apos;s the use? I&apos;m just too good for you!</source>
        <comment>2108</comment>
        <translation>Was soll&apos;s? Ich bin einfach zu gut für dich!</translation>
    </message>
    <message>
        <source>Maybe your Aunt Matilda can sit in for you...</source>
        <comment>2109</comment>
        <translation>Vielleicht kann deine Tante Mathilde für dich einspringen …</translation>
    </message>
    <message>
        <source>I can&apos;t remember the last time it was so easy to win!</source>
        <comment>2110</comment>
        <translation>Ich weiß nicht mehr, wann Gewinnen zuletzt so leicht war!</translation>
    </message>
    <message>
        <source>That weren&apos;t no tree falling on your head, bud!</source>
        <comment>2111</comment>
        <translation>Das war kein Baum, der dir auf den Kopf gefallen ist, Freundchen!</translation>
    </message>
    <message>
        <source>Are you sure you&apos;re ready for me?</source>
        <comment>2112</comment>
        <translation>Bist du sicher, dass du bereit für mich bist?</translation>
    </message>
    <message>
        <source>Maybe you should lower my skill level down to `Total Dufus&apos;!</source>
        <comment>2113</comment>
        <translation>Vielleicht solltest du meine Stärke auf „Volltrottel“ stellen!</translation>
    </message>
    <message>
        <source>Why don&apos;t you press the (Esc) key and end this now?</source>
        <comment>2114</comment>
        <translation>Warum drückst du nicht einfach Esc und machst Schluss?</translation>
    </message>
    <message>
        <source>This hurts me more than it hurts you...  NOT!!!</source>
        <comment>2115</comment>
        <translation>Das tut mir mehr weh als dir …  NICHT!!!</translation>
    </message>
    <message>
        <source>I&apos;m using all of my processing power to defend againt THIS?</source>
        <comment>2116</comment>
        <translation>Ich nutze meine ganze Rechenleistung, um mich gegen DAS zu wehren?</translation>
    </message>
    <message>
        <source>Just a glutton for punishment, huh?</source>
        <comment>2117</comment>
        <translation>Du kriegst wohl nie genug Prügel, was?</translation>
    </message>
    <message>
        <source>Stick around for some more of the same!</source>
        <comment>2118</comment>
        <translation>Bleib dran, es gibt noch mehr davon!</translation>
    </message>
    <message>
        <source>I have to admire your willingness to take on such abuse...</source>
        <comment>2119</comment>
        <translation>Ich bewundere ja, wie viel du einstecken kannst …</translation>
    </message>
    <message>
        <source>Another round, another beating...</source>
        <comment>2120</comment>
        <translation>Neue Runde, neue Abreibung …</translation>
    </message>
    <message>
        <source>Give up yet?</source>
        <comment>2121</comment>
        <translation>Schon aufgegeben?</translation>
    </message>
    <message>
        <source>If I were you, I&apos;d be SO embarassed!</source>
        <comment>2122</comment>
        <translation>An deiner Stelle wäre mir das SO peinlich!</translation>
    </message>
    <message>
        <source>I hope no one sees how bad I&apos;m trouncing you!</source>
        <comment>2123</comment>
        <translation>Hoffentlich sieht keiner, wie ich dich hier vermöbele!</translation>
    </message>
    <message>
        <source>Your life insurance paid up?</source>
        <comment>2124</comment>
        <translation>Ist deine Lebensversicherung bezahlt?</translation>
    </message>
    <message>
        <source>I bet you wait until no one&apos;s around before you play me!</source>
        <comment>2125</comment>
        <translation>Wetten, du spielst nur gegen mich, wenn keiner zuschaut?</translation>
    </message>
    <message>
        <source>Some say I re-define the concept of BAAAAD, you know?</source>
        <comment>2126</comment>
        <translation>Manche sagen, ich definiere das Wort BÖSE ganz neu, weißt du?</translation>
    </message>
    <message>
        <source>What can I say?  I&apos;m so bad, I&apos;m good!</source>
        <comment>2127</comment>
        <translation>Was soll ich sagen?  Ich bin so böse, dass ich schon wieder gut bin!</translation>
    </message>
    <message>
        <source>You must love pain, buddy!</source>
        <comment>2128</comment>
        <translation>Du musst Schmerzen lieben, Kumpel!</translation>
    </message>
    <message>
        <source>It&apos;s kind of like I&apos;m a big boot, and you&apos;re an anthill...</source>
        <comment>2129</comment>
        <translation>Ein bisschen so, als wär ich ein großer Stiefel und du ein Ameisenhaufen …</translation>
    </message>
    <message>
        <source>I love that big bright yellow flash-- don&apos;t you?!</source>
        <comment>2130</comment>
        <translation>Ich liebe diesen großen, hellgelben Blitz – du nicht?!</translation>
    </message>
    <message>
        <source>Ah, the subtle difference between machoism and masochism!</source>
        <comment>2131</comment>
        <translation>Ah, der feine Unterschied zwischen Machismo und Masochismus!</translation>
    </message>
    <message>
        <source>You must love the sound of close explosions!</source>
        <comment>2132</comment>
        <translation>Du musst den Klang naher Explosionen lieben!</translation>
    </message>
    <message>
        <source>Ahh, the flash of destruction under the moonlight...</source>
        <comment>2133</comment>
        <translation>Ahh, das Leuchten der Zerstörung im Mondlicht …</translation>
    </message>
    <message>
        <source>Are you seeking philosophical wisdom through failure?</source>
        <comment>2134</comment>
        <translation>Suchst du philosophische Weisheit im Scheitern?</translation>
    </message>
    <message>
        <source>Well, I felt sorry for you, so...</source>
        <comment>2200</comment>
        <translation>Na gut, du hast mir leidgetan, also …</translation>
    </message>
    <message>
        <source>Boy, you lucked out with THAT one!</source>
        <comment>2201</comment>
        <translation>Junge, mit DEM hattest du Glück!</translation>
    </message>
    <message>
        <source>I have to let you win every once in a while...</source>
        <comment>2202</comment>
        <translation>Ab und zu muss ich dich ja mal gewinnen lassen …</translation>
    </message>
    <message>
        <source>You know I LET you win that one, right?</source>
        <comment>2203</comment>
        <translation>Du weißt, dass ich dich die gewinnen LASSEN hab, oder?</translation>
    </message>
    <message>
        <source>My math co-processor must&apos;ve glitched on me...</source>
        <comment>2204</comment>
        <translation>Mein Rechenwerk muss gerade einen Aussetzer gehabt haben …</translation>
    </message>
    <message>
        <source>Don&apos;t get the big-head, dude!</source>
        <comment>2205</comment>
        <translation>Werd bloß nicht größenwahnsinnig, Alter!</translation>
    </message>
    <message>
        <source>Why don&apos;t you take a break, okay?</source>
        <comment>2206</comment>
        <translation>Mach doch mal eine Pause, ja?</translation>
    </message>
    <message>
        <source>You realize that I&apos;m just hustling you, don&apos;t you?</source>
        <comment>2207</comment>
        <translation>Dir ist klar, dass ich dich nur einlulle, oder?</translation>
    </message>
    <message>
        <source>Does that help your ego any?</source>
        <comment>2208</comment>
        <translation>Hilft das deinem Ego irgendwie?</translation>
    </message>
    <message>
        <source>So I lost this round-- so WHAT?!</source>
        <comment>2209</comment>
        <translation>Dann hab ich die Runde eben verloren – na und?!</translation>
    </message>
    <message>
        <source>Oh, yeah? Just wait until the NEXT round!</source>
        <comment>2210</comment>
        <translation>Ach ja? Wart nur bis zur NÄCHSTEN Runde!</translation>
    </message>
    <message>
        <source>Ouch! Hey, take it easy!</source>
        <comment>2211</comment>
        <translation>Autsch! He, immer mit der Ruhe!</translation>
    </message>
    <message>
        <source>This don&apos;t mean nothin&apos;-- you&apos;re still going to lose!</source>
        <comment>2212</comment>
        <translation>Das heißt gar nix – du verlierst trotzdem!</translation>
    </message>
    <message>
        <source>Okay, that&apos;s it, buddy... No more `Mister Nice Guy&apos;!</source>
        <comment>2213</comment>
        <translation>Okay, das reicht, Freundchen … Schluss mit nett!</translation>
    </message>
    <message>
        <source>I can&apos;t believe how lucky you are!</source>
        <comment>2214</comment>
        <translation>Ich fass nicht, was für ein Glück du hast!</translation>
    </message>
    <message>
        <source>Oh, yeah? Up my skill level and see what happens!</source>
        <comment>2215</comment>
        <translation>Ach ja? Stell meine Stärke höher und sieh, was passiert!</translation>
    </message>
    <message>
        <source>What-EVER!</source>
        <comment>2216</comment>
        <translation>Wie AUCH immer!</translation>
    </message>
    <message>
        <source>I&apos;m just letting you get overconfident...</source>
        <comment>2217</comment>
        <translation>Ich lass dich nur übermütig werden …</translation>
    </message>
    <message>
        <source>Do that one more time and I&apos;ll reboot!</source>
        <comment>2218</comment>
        <translation>Mach das noch einmal, und ich starte neu!</translation>
    </message>
    <message>
        <source>Careful! Don&apos;t get too big for your britches!</source>
        <comment>2219</comment>
        <translation>Vorsicht! Werd nicht übermütig!</translation>
    </message>
    <message>
        <source>Wow! Home run!</source>
        <comment>2300</comment>
        <translation>Wow! Volltreffer!</translation>
    </message>
    <message>
        <source>Hole in one!  Not bad at all!!</source>
        <comment>2301</comment>
        <translation>Ein Ass!  Gar nicht übel!!</translation>
    </message>
    <message>
        <source>Grand Slam!</source>
        <comment>2302</comment>
        <translation>Grand Slam!</translation>
    </message>
    <message>
        <source>Man! That was good, dude...</source>
        <comment>2303</comment>
        <translation>Mann! Das war gut, Alter …</translation>
    </message>
    <message>
        <source>Da datta da dat... B-b-b-bad to the BONE!!!</source>
        <comment>2304</comment>
        <translation>Da datta da dat … B-b-b-böse bis auf die KNOCHEN!!!</translation>
    </message>
    <message>
        <source>Hey, yo&apos; mama!</source>
        <comment>2305</comment>
        <translation>He, du da!</translation>
    </message>
    <message>
        <source>Artillery Ace, huh?</source>
        <comment>2306</comment>
        <translation>Artillerie-Ass, was?</translation>
    </message>
    <message>
        <source>What an incredible shot!</source>
        <comment>2307</comment>
        <translation>Was für ein unglaublicher Schuss!</translation>
    </message>
    <message>
        <source>It don&apos;t get no better than that, buddy!</source>
        <comment>2308</comment>
        <translation>Besser geht&apos;s nicht, Kumpel!</translation>
    </message>
    <message>
        <source>What luck!!!</source>
        <comment>2309</comment>
        <translation>So ein Glück!!!</translation>
    </message>
    <message>
        <source>Oh, yeah? Do it again!</source>
        <comment>2310</comment>
        <translation>Ach ja? Mach das nochmal!</translation>
    </message>
    <message>
        <source>Yeah, right... happens all the time.</source>
        <comment>2311</comment>
        <translation>Jaja … passiert ständig.</translation>
    </message>
    <message>
        <source>Are you a physics major or something?</source>
        <comment>2312</comment>
        <translation>Studierst du Physik oder so?</translation>
    </message>
    <message>
        <source>Well, sizzle my CPU!</source>
        <comment>2313</comment>
        <translation>Da brutzelt mir ja die CPU!</translation>
    </message>
    <message>
        <source>Well, you&apos;re just REALLY hot, huh?</source>
        <comment>2400</comment>
        <translation>Na, du bist ja RICHTIG in Form, was?</translation>
    </message>
    <message>
        <source>Man, you are SO BAD!</source>
        <comment>2401</comment>
        <translation>Mann, bist du GEFÄHRLICH!</translation>
    </message>
    <message>
        <source>My, my-- aren&apos;t we the wild one today?</source>
        <comment>2402</comment>
        <translation>Na, na – heute ganz schön wild, was?</translation>
    </message>
    <message>
        <source>Are you on steroids?</source>
        <comment>2403</comment>
        <translation>Nimmst du Steroide?</translation>
    </message>
    <message>
        <source>Ow! My motherboard chips are SMOKIN&apos;!</source>
        <comment>2404</comment>
        <translation>Au! Die Chips auf meiner Hauptplatine QUALMEN!</translation>
    </message>
    <message>
        <source>Ouch! Not so fast!!</source>
        <comment>2405</comment>
        <translation>Autsch! Nicht so schnell!!</translation>
    </message>
    <message>
        <source>Speedy Gonzales... you are some kinda fast!</source>
        <comment>2406</comment>
        <translation>Speedy Gonzales … du bist ja irre schnell!</translation>
    </message>
    <message>
        <source>Wow! High body count on that one!!</source>
        <comment>2407</comment>
        <translation>Wow! Der hat ordentlich abgeräumt!!</translation>
    </message>
    <message>
        <source>Wait a minute, now... are you cheating?</source>
        <comment>2408</comment>
        <translation>Moment mal … schummelst du etwa?</translation>
    </message>
    <message>
        <source>No fair using calculus to figure the angles!</source>
        <comment>2409</comment>
        <translation>Unfair, die Winkel mit Differentialrechnung auszutüfteln!</translation>
    </message>
    <message>
        <source>I have to admit-- that was good shooting...</source>
        <comment>2410</comment>
        <translation>Ich muss zugeben – das war gut geschossen …</translation>
    </message>
    <message>
        <source>When you&apos;re hot, you&apos;re HOT!</source>
        <comment>2411</comment>
        <translation>Wenn&apos;s läuft, dann LÄUFT&apos;s!</translation>
    </message>
    <message>
        <source>Okay, keyboard whiz...</source>
        <comment>2412</comment>
        <translation>Okay, du Tastatur-Genie …</translation>
    </message>
    <message>
        <source>Like, SMOKIN&apos;, dude!</source>
        <comment>2413</comment>
        <translation>Echt HEISS, Alter!</translation>
    </message>
    <message>
        <source>Are you using a calculator?</source>
        <comment>2414</comment>
        <translation>Nimmst du einen Taschenrechner?</translation>
    </message>
    <message>
        <source>Are you megadosing on vitamins or something?</source>
        <comment>2415</comment>
        <translation>Schluckst du Vitamine in rauen Mengen oder was?</translation>
    </message>
    <message>
        <source>Does your teacher know you&apos;re this good at physics?</source>
        <comment>2416</comment>
        <translation>Weiß dein Lehrer, wie gut du in Physik bist?</translation>
    </message>
    <message>
        <source>Hare core keyboard warrior, huh?</source>
        <comment>2417</comment>
        <translation>Knallharter Tastaturkrieger, was?</translation>
    </message>
    <message>
        <source>The blood is everywhere!</source>
        <comment>2418</comment>
        <translation>Überall ist Blut!</translation>
    </message>
    <message>
        <source>I&apos;m looking for psychological significance here...</source>
        <comment>2500</comment>
        <translation>Ich suche hier nach einer tieferen psychologischen Bedeutung …</translation>
    </message>
    <message>
        <source>This is part of a subtle strategy, right?</source>
        <comment>2501</comment>
        <translation>Das gehört zu einer raffinierten Strategie, stimmt&apos;s?</translation>
    </message>
    <message>
        <source>Such brilliant strategy...</source>
        <comment>2502</comment>
        <translation>Was für eine geniale Strategie …</translation>
    </message>
    <message>
        <source>Well, whatever it takes to get the job done, huh?</source>
        <comment>2503</comment>
        <translation>Na ja, Hauptsache, es klappt irgendwie, was?</translation>
    </message>
    <message>
        <source>I think I see through your plan (Ha, ha!!!)</source>
        <comment>2504</comment>
        <translation>Ich glaube, ich durchschaue deinen Plan (Ha, ha!!!)</translation>
    </message>
    <message>
        <source>Ah, the brain is a mysterious organ...</source>
        <comment>2505</comment>
        <translation>Ach, das Gehirn ist ein rätselhaftes Organ …</translation>
    </message>
    <message>
        <source>Well, you have your good days, and your bad days...</source>
        <comment>2506</comment>
        <translation>Tja, es gibt gute Tage und schlechte Tage …</translation>
    </message>
    <message>
        <source>I&apos;ve seen worse (and I&apos;ve definitely seen better)</source>
        <comment>2507</comment>
        <translation>Ich hab schon Schlechteres gesehen (und ganz sicher Besseres)</translation>
    </message>
    <message>
        <source>This game is not THAT hard, you know?</source>
        <comment>2508</comment>
        <translation>So schwer ist das Spiel nun auch wieder nicht, weißt du?</translation>
    </message>
    <message>
        <source>Is this a subtle hustling technique or something?</source>
        <comment>2509</comment>
        <translation>Ist das eine raffinierte Masche oder so?</translation>
    </message>
    <message>
        <source>My grandmother might give you a good game...</source>
        <comment>2510</comment>
        <translation>Meine Großmutter wäre vielleicht ein würdiger Gegner für dich …</translation>
    </message>
    <message>
        <source>Mediocrity runs in a lot of families...</source>
        <comment>2511</comment>
        <translation>Mittelmaß liegt in vielen Familien …</translation>
    </message>
    <message>
        <source>Competiveness ain&apos;t yer long suit, hmmm?</source>
        <comment>2512</comment>
        <translation>Ehrgeiz ist nich so dein Ding, hm?</translation>
    </message>
    <message>
        <source>You see, the concept is to win by playing WELL...</source>
        <comment>2513</comment>
        <translation>Weißt du, die Idee ist, durch GUTES Spielen zu gewinnen …</translation>
    </message>
    <message>
        <source>Yeah, well-- I&apos;m bored, too.</source>
        <comment>2514</comment>
        <translation>Ja, na ja – mir ist auch langweilig.</translation>
    </message>
    <message>
        <source>...whatEVER...</source>
        <comment>2515</comment>
        <translation>… wie AUCH immer …</translation>
    </message>
    <message>
        <source>Ho, hum...</source>
        <comment>2516</comment>
        <translation>Gäähn …</translation>
    </message>
    <message>
        <source>Are you trying to bore your opponent into submission?</source>
        <comment>2517</comment>
        <translation>Willst du deinen Gegner durch Langeweile zur Aufgabe zwingen?</translation>
    </message>
    <message>
        <source>Wake me up when you&apos;re done here...</source>
        <comment>2518</comment>
        <translation>Weck mich, wenn du hier fertig bist …</translation>
    </message>
    <message>
        <source>If there&apos;s a game plan here, it&apos;s WELL hidden...</source>
        <comment>2519</comment>
        <translation>Falls es hier einen Spielplan gibt, ist er GUT versteckt …</translation>
    </message>
    <message>
        <source>Maybe your biorythms are out of phase...</source>
        <comment>2520</comment>
        <translation>Vielleicht ist dein Biorhythmus aus dem Takt …</translation>
    </message>
    <message>
        <source>C&apos;mon, now... you can get better use out of my CPU than this!</source>
        <comment>2521</comment>
        <translation>Na komm … aus meiner CPU kannst du mehr rausholen als das!</translation>
    </message>
    <message>
        <source>I know a lobotomy patient who plays like you...</source>
        <comment>2600</comment>
        <translation>Ich kenne einen Lobotomie-Patienten, der so spielt wie du …</translation>
    </message>
    <message>
        <source>I bet you can&apos;t play checkers worth a flip, either!</source>
        <comment>2601</comment>
        <translation>Wetten, Dame kannst du auch nicht für fünf Pfennig!</translation>
    </message>
    <message>
        <source>Did you take your momma&apos;s medication or something?</source>
        <comment>2602</comment>
        <translation>Hast du die Tabletten deiner Mama genommen oder was?</translation>
    </message>
    <message>
        <source>Next time, try increasing the-- oh, never mind!</source>
        <comment>2603</comment>
        <translation>Versuch nächstes Mal, den … ach, vergiss es!</translation>
    </message>
    <message>
        <source>Are you in the sub-ROOKIE league?</source>
        <comment>2604</comment>
        <translation>Spielst du in der Unter-ANFÄNGER-Liga?</translation>
    </message>
    <message>
        <source>Are you `finger-dyslexic&apos;?</source>
        <comment>2605</comment>
        <translation>Hast du eine Finger-Legasthenie?</translation>
    </message>
    <message>
        <source>Took you long enough, math whiz!</source>
        <comment>2606</comment>
        <translation>Hat ja lange genug gedauert, du Mathe-Genie!</translation>
    </message>
    <message>
        <source>My comatose uncle shoots better than that!</source>
        <comment>2607</comment>
        <translation>Mein Onkel im Koma schießt besser als das!</translation>
    </message>
    <message>
        <source>Just don&apos;t feel like playing, or what?</source>
        <comment>2608</comment>
        <translation>Einfach keine Lust zu spielen, oder was?</translation>
    </message>
    <message>
        <source>Okay-- where are your reading glasses?</source>
        <comment>2609</comment>
        <translation>Okay – wo ist deine Lesebrille?</translation>
    </message>
    <message>
        <source>This is your CPU speaking-- try CALCULATING...</source>
        <comment>2610</comment>
        <translation>Hier spricht deine CPU – versuch&apos;s mal mit RECHNEN …</translation>
    </message>
    <message>
        <source>Let me guess: You&apos;re REALLY new at this, right?</source>
        <comment>2611</comment>
        <translation>Lass mich raten: Du bist WIRKLICH neu hier, stimmt&apos;s?</translation>
    </message>
    <message>
        <source>You see, when there&apos;s a hill in the way-- oh, forget it...</source>
        <comment>2612</comment>
        <translation>Weißt du, wenn ein Hügel im Weg ist – ach, vergiss es …</translation>
    </message>
    <message>
        <source>I know... the lightning distracts you, right?</source>
        <comment>2613</comment>
        <translation>Ich weiß … die Blitze lenken dich ab, stimmt&apos;s?</translation>
    </message>
    <message>
        <source>Maybe it&apos;ll be daylight soon, and you can see better...</source>
        <comment>2614</comment>
        <translation>Vielleicht wird&apos;s bald hell, dann siehst du besser …</translation>
    </message>
    <message>
        <source>You know, night blindness affects some worse than others...</source>
        <comment>2615</comment>
        <translation>Weißt du, Nachtblindheit trifft manche härter als andere …</translation>
    </message>
    <message>
        <source>Kinda looks like a couple of RECRUITS playing...</source>
        <comment>2616</comment>
        <translation>Sieht ein bisschen aus, als würden hier zwei REKRUTEN spielen …</translation>
    </message>
    <message>
        <source>Try aiming with your eyes open...</source>
        <comment>2617</comment>
        <translation>Versuch mal, mit offenen Augen zu zielen …</translation>
    </message>
    <message>
        <source>Maybe if you cut down on your salt intake...</source>
        <comment>2618</comment>
        <translation>Vielleicht solltest du weniger Salz essen …</translation>
    </message>
    <message>
        <source>Maybe you should stick to tic-tac-toe...</source>
        <comment>2619</comment>
        <translation>Vielleicht bleibst du besser bei Tic-Tac-Toe …</translation>
    </message>
    <message>
        <source>First-time player, right?</source>
        <comment>2620</comment>
        <translation>Erstes Spiel, stimmt&apos;s?</translation>
    </message>
    <message>
        <source>My grandmother played like this (the very FIRST game)</source>
        <comment>2621</comment>
        <translation>So hat meine Großmutter gespielt (bei ihrem allerERSTEN Spiel)</translation>
    </message>
    <message>
        <source>Is your last name `Gump&apos;?</source>
        <comment>2622</comment>
        <translation>Heißt du mit Nachnamen Gump?</translation>
    </message>
    <message>
        <source>Good set, you guys!</source>
        <comment>2700</comment>
        <translation>Gute Partie, Leute!</translation>
    </message>
    <message>
        <source>Nice playing!</source>
        <comment>2701</comment>
        <translation>Schön gespielt!</translation>
    </message>
    <message>
        <source>Wanna try another set?</source>
        <comment>2702</comment>
        <translation>Noch eine Partie?</translation>
    </message>
    <message>
        <source>Well, that didn&apos;t take too long, did it?</source>
        <comment>2703</comment>
        <translation>Na, das hat ja nicht lange gedauert, oder?</translation>
    </message>
    <message>
        <source>Good thing ya&apos;ll are done, &apos;cause a bad storm&apos;s coming in...</source>
        <comment>2704</comment>
        <translation>Gut, dass ihr fertig seid, da zieht nämlich ein schlimmes Gewitter auf …</translation>
    </message>
    <message>
        <source>Wasn&apos;t that fun?! (If you won, that is...)</source>
        <comment>2705</comment>
        <translation>Hat das nicht Spaß gemacht?! (Wenn man gewonnen hat …)</translation>
    </message>
    <message>
        <source>Another set tucked away, another set awaits...</source>
        <comment>2706</comment>
        <translation>Wieder eine Partie im Kasten, die nächste wartet schon …</translation>
    </message>
    <message>
        <source>C&apos;mon... just one more set!</source>
        <comment>2707</comment>
        <translation>Na kommt … nur noch eine Partie!</translation>
    </message>
    <message>
        <source>Isn&apos;t this just too much fun!</source>
        <comment>2708</comment>
        <translation>Macht das nicht einfach riesigen Spaß!</translation>
    </message>
    <message>
        <source>Are you ready for another set?</source>
        <comment>2709</comment>
        <translation>Seid ihr bereit für die nächste Partie?</translation>
    </message>
    <message>
        <source>C&apos;mon... you&apos;re not going to stop now, are you?</source>
        <comment>2710</comment>
        <translation>Na kommt … ihr hört doch jetzt nicht auf, oder?</translation>
    </message>
    <message>
        <source>Don&apos;t you want to play one more set?</source>
        <comment>2711</comment>
        <translation>Wollt ihr nicht noch eine Partie spielen?</translation>
    </message>
    <message>
        <source>Varnholt is an artillery duel for two players, for one player against the computer (skill Poor, Fair or Good), or for one player alone who fires both guns. Two guns face each other across hills under a starry night sky, each with 100 men at the start of a round.

Take turns: set the muzzle speed and the elevation of your gun with the sliders, press Shoot and watch the shell fly under gravity and, when it is on, wind. A direct hit on the enemy gun wins the round; a shell that bursts on your own gun loses it. A near miss kills some enemy men; after every shot that decides nothing a few of yours desert, and a gun with no men left loses the round.

A set has 5, 10 or 20 rounds. After each round a summary shows the score with the computer&apos;s remark, a sarcastic one when someone hits his own gun; after the set the Player List records the standings.

Stars twinkle, the moon wanes from round to round, and meteors and lightning light up the night while you think. Press F1 in the Player List for the whole manual.</source>
        <comment>1000</comment>
        <translation>Varnholt ist ein Artillerieduell zu zweit, gegen den Computer (Stärke Schwach, Mittel oder Gut) oder allein mit beiden Geschützen. Zwei Geschütze stehen sich unter dem Sternenhimmel gegenüber, jedes zu Beginn einer Runde mit 100 Mann.

Ihr seid abwechselnd dran: Stell mit den Schiebern Mündungsgeschwindigkeit und Rohrerhöhung ein, drück auf Feuer und sieh die Granate fliegen, im Wind, wenn er an ist. Ein Volltreffer beim Gegner gewinnt die Runde, einer im eigenen Geschütz verliert sie. Ein Beinahetreffer tötet Männer des Gegners; nach jedem Schuss ohne Entscheidung laufen dir ein paar davon, und ohne Männer ist die Runde verloren.

Eine Partie hat 5, 10 oder 20 Runden. Nach jeder Runde zeigt eine Übersicht den Stand und einen Kommentar des Computers, einen bissigen bei einem Treffer ins eigene Geschütz; nach der Partie trägt die Spielerliste die Wertung ein.

Sterne funkeln, der Mond nimmt ab, Meteore und Blitze erhellen die Nacht. F1 in der Spielerliste öffnet die Anleitung.</translation>
    </message>
    <message>
        <source>Varnholt is made by %1. We would be glad to hear from you: questions, ideas for the game, or simply the story of your best shot.

By post:
%1
%2

By e-mail: %3
The mail item of the Help Topics menu opens a new mail to this address in your mail program.

On the web: %4
The web page item of the Help Topics menu opens it in your browser: our other games and the latest version of Varnholt are there.

Thank you for playing!</source>
        <comment>1900</comment>
        <translation>Varnholt kommt von %1. Wir freuen uns, von dir zu hören: Fragen, Ideen für das Spiel oder einfach die Geschichte deines besten Schusses.

Per Post:
%1
%2

Per E-Mail: %3
Der Mail-Eintrag im Menü Hilfethemen öffnet in deinem Mailprogramm eine neue Nachricht an diese Adresse.

Im Web: %4
Der Web-Eintrag im Menü Hilfethemen öffnet die Seite in deinem Browser: Dort findest du unsere anderen Spiele und die neueste Version von Varnholt.

Danke fürs Spielen!</translation>
    </message>
    <message>
        <source>The Player List is where every game begins. It shows all the players who have been added, with the sets each has played and won, the average score and the current ranking. The list is kept in the file Varnholt.Data in your own data folder (~/.local/share/Varnholt unless the game is started with --data-dir), so the standings are there again the next time you play.

Adding players. When the list is empty, the game says so and asks you to add players first. Press the Add button, type a name of up to 20 characters and confirm it; the name must not be in the list already. The Change button renames the highlighted player and the Delete button (or the Delete key) removes the highlighted player after asking you to make sure. A new player starts at the bottom of the list with no sets played, no average and no ranking; the ranking is worked out as soon as the player has finished a set.

Choosing the players. Double-click a name (or highlight it and press Enter) to make that player Player 1. Then double-click a second name, or tick the &quot;Play the Computer!&quot; box to play against the computer. The set starts as soon as the second player is chosen. If you picked the wrong first player, double-click the name in the Player 1 frame to let it go again; the same name cannot take both places. When you play the computer, the game first asks how well the computer should shoot: Poor, Fair or Good.

The options. The second tab, The Options, holds the choices that apply to every set: the size of the battlefield (Small, Normal or Large), the number of rounds in a set (5, 10 or 20; 10 unless you choose otherwise) and, where your desktop can show it, windows that fade in and out. The choices are remembered for the next time.

The other buttons. The Help button (or F1) opens this manual, the mail button writes a mail telling a friend about the game, and the Quit button (or Esc) ends the program after asking whether you are sure.

Watching sets again. Every set you play is kept, even one you leave early. The film button (or Alt+R) opens the Replays window, where you can watch any of them again: see Watching Sets Again.</source>
        <comment>1100</comment>
        <translation>In der Spielerliste fängt jedes Spiel an. Sie zeigt alle eingetragenen Spieler mit ihren gespielten und gewonnenen Partien, ihren Punkten im Schnitt und ihrem aktuellen Rang. Die Liste steht in der Datei Varnholt.Data in deinem eigenen Datenordner (~/.local/share/Varnholt, wenn das Spiel nicht mit --data-dir gestartet wird), so dass die Wertung beim nächsten Mal wieder da ist.

Spieler eintragen. Ist die Liste leer, sagt das Spiel das und bittet dich, zuerst Spieler aufzunehmen. Drück den Knopf zum Hinzufügen, gib einen Namen mit höchstens 20 Zeichen ein und bestätige ihn; der Name darf noch nicht in der Liste stehen. Der Knopf zum Ändern benennt den markierten Spieler um, und der Knopf zum Löschen (oder die Entf-Taste) entfernt den markierten Spieler nach einer Sicherheitsfrage. Ein neuer Spieler steht unten in der Liste, ohne gespielte Partien, ohne Schnitt und ohne Rang; der Rang wird berechnet, sobald er eine Partie zu Ende gespielt hat.

Die Spieler wählen. Ein Doppelklick auf einen Namen (oder markieren und Eingabe drücken) macht diesen Spieler zu Spieler 1. Dann einen zweiten Namen doppelt anklicken oder das Feld „Gegen den Computer!“ ankreuzen, um gegen den Computer zu spielen. Die Partie beginnt, sobald der zweite Spieler gewählt ist. Hast du den falschen ersten Spieler erwischt, gibt ihn ein Doppelklick auf den Namen im Rahmen von Spieler 1 wieder frei; derselbe Name kann nicht beide Plätze besetzen. Spielst du gegen den Computer, fragt das Spiel zuerst, wie gut er schießen soll: Schwach, Mittel oder Gut.

Die Optionen. Die zweite Registerkarte, Die Optionen, enthält, was für jede Partie gilt: die Größe des Schlachtfelds (Klein, Normal oder Groß), die Zahl der Runden einer Partie (5, 10 oder 20; 10, wenn du nichts anderes wählst) und, wo dein Desktop es kann, Fenster, die sanft ein- und ausgeblendet werden. Die Auswahl bleibt für das nächste Mal erhalten.

Die übrigen Knöpfe. Der Hilfe-Knopf (oder F1) öffnet diese Anleitung, der Mail-Knopf schreibt einem Freund eine E-Mail über das Spiel, und der Knopf zum Beenden (oder Esc) beendet das Programm nach einer Sicherheitsfrage.

Partien noch einmal ansehen. Jede Partie, die du spielst, wird aufbewahrt, auch eine, die du vorzeitig verlässt. Der Film-Knopf (oder Alt+R) öffnet das Fenster mit den Wiederholungen, wo du jede davon noch einmal ansehen kannst: siehe Partien noch einmal ansehen.</translation>
    </message>
    <message>
        <source>Two players at two computers can fight one set, each at their own screen. The two computers must reach each other: on one local network this simply works; across the internet the host&apos;s router must pass the port on to the host&apos;s computer.

Hosting. In the Player List press the button with the computer sending waves (or Alt+H). The game starts listening for the other player only now and shows the addresses of this computer, the port (47613 unless another program uses it) and a four-digit join code, new every time. Give your friend an address, the port and the code. Where a DNS-SD daemon runs (Avahi on most Linux desktops), the game is also announced on the local network, so your friend finds it in a list. When your friend has joined with the right code, the window closes by itself. Cancel (or Esc) stops listening.

Joining. Press the button with the two computers (or Alt+J). The window lists the games announced on the local network; choose one, or type the host&apos;s address: a name, an IPv4 address such as 192.168.1.20 or an IPv6 address, with the port after a colon when it is not 47613 (192.168.1.20:50000, or [2001:db8::7]:50000). Type the join code and press Join. A wrong code is refused without saying which digit was wrong. Without a DNS-SD daemon the list says that no games can be found, and a typed address works just the same.

Picking the players. Once joined, each of you picks your own player in your own Player List (double-click the name or press Enter). The host is Player 1 on the left; the other player&apos;s name appears in the other seat, and the set starts as soon as both have picked. Pressing a network button again offers to leave the duel.

During the set. The host&apos;s options decide the rounds, Wind, Meteors and Lightning; Sound, Trajectory and the game speed are each player&apos;s own. After every shot both games check that they still agree. If they do not, if the connection is lost, or if the other game is silent for 15 seconds, the set is abandoned with a message on both screens.

The standings. Each computer records only its own player, by the same rules as a set on one computer; the other player is never added to your list. A set that ends early changes nobody&apos;s standings. From the command line, varnholt --host [PORT] [--code NNNN] hosts and varnholt --join HOST[:PORT] --code NNNN joins.</source>
        <comment>1500</comment>
        <translation>Zwei Spieler an zwei Computern können eine Partie austragen, jeder an seinem eigenen Bildschirm. Die beiden Computer müssen einander erreichen: In einem lokalen Netz geht das einfach; über das Internet muss der Router des Gastgebers den Port an dessen Computer weiterleiten.

Ausrichten. Drücke in der Spielerliste den Knopf mit dem Computer, der Wellen aussendet (oder Alt+H). Erst jetzt wartet das Spiel auf den anderen Spieler und zeigt die Adressen dieses Computers, den Port (47613, solange kein anderes Programm ihn belegt) und einen vierstelligen Beitrittscode, der jedes Mal neu ist. Nenne deinem Freund eine Adresse, den Port und den Code. Wo ein DNS-SD-Dienst läuft (Avahi auf den meisten Linux-Desktops), wird das Spiel auch im lokalen Netz angekündigt, sodass dein Freund es in einer Liste findet. Hat dein Freund mit dem richtigen Code teilgenommen, schließt sich das Fenster von selbst. Abbrechen (oder Esc) beendet das Warten.

Teilnehmen. Drücke den Knopf mit den zwei Computern (oder Alt+J). Das Fenster listet die im lokalen Netz angekündigten Spiele auf; wähle eines oder gib die Adresse des Gastgebers ein: einen Namen, eine IPv4-Adresse wie 192.168.1.20 oder eine IPv6-Adresse, mit dem Port nach einem Doppelpunkt, wenn er nicht 47613 ist (192.168.1.20:50000 oder [2001:db8::7]:50000). Gib den Beitrittscode ein und drücke Beitreten. Ein falscher Code wird abgewiesen, ohne zu sagen, welche Ziffer falsch war. Ohne DNS-SD-Dienst sagt die Liste, dass sich keine Spiele finden lassen, und eine eingegebene Adresse funktioniert genauso.

Die Spieler wählen. Sobald ihr verbunden seid, wählt jeder seinen eigenen Spieler in seiner eigenen Spielerliste (Doppelklick auf den Namen oder Enter). Der Gastgeber ist Spieler 1 links; der Name des anderen Spielers erscheint auf dem anderen Platz, und die Partie beginnt, sobald beide gewählt haben. Ein erneuter Druck auf einen Netzwerkknopf bietet an, das Duell zu verlassen.

Während der Partie. Die Einstellungen des Gastgebers bestimmen die Runden, Wind, Meteore und Blitze; Ton, Flugbahn und Spieltempo wählt jeder Spieler selbst. Nach jedem Schuss prüfen beide Spiele, dass sie noch übereinstimmen. Tun sie es nicht, geht die Verbindung verloren oder schweigt das andere Spiel 15 Sekunden lang, wird die Partie mit einer Meldung auf beiden Bildschirmen abgebrochen.

Die Wertung. Jeder Computer trägt nur seinen eigenen Spieler ein, nach denselben Regeln wie bei einer Partie an einem Computer; der andere Spieler wird nie in deine Liste aufgenommen. Eine vorzeitig beendete Partie ändert niemandes Wertung. Auf der Befehlszeile richtet varnholt --host [PORT] [--code NNNN] ein Duell aus, und varnholt --join HOST[:PORT] --code NNNN nimmt daran teil.</translation>
    </message>
    <message>
        <source>Every set you play is kept, even one you leave early, and can be watched again: to see how a set was won, to show it to a friend, or to send it along with a report of something that went wrong.

The Replays window. The film button of the Player List (or Alt+R) opens it: the sets kept, the newest first, with their date, players, rounds and winner; a set that was left before its end is marked as left. Choose one and press Watch (or double-click it, or press Enter). Help (or F1) opens this topic, and Close (or Esc) goes back to the Player List.

Watching. The set is played again in the game window with its battlefields, shots, meteors, lightning and summaries, exactly as it happened. Pause holds it before the next move and Play goes on; Next Shot makes that move at once and Next Round hurries on to the next round; the Game Speed slider works as in a game. The controls that would change the set are greyed, and nothing you watch changes the standings. Close Replay (or Esc) goes back to the Replays window.

Damaged replays. Before a set is shown it is played through the rules of the game and checked shot by shot. A replay that has been damaged or edited is refused with a message saying which line is wrong, and one that does not agree with the set it was made from is not shown.

Where they are kept. The newest 200 sets are kept in the folder replays beside the Player List; the setting ReplaysKept changes the number, and the oldest go first. Replays never change the Player List. From the command line, varnholt --replay FILE opens a kept set in the game window, and varnholt --replay FILE --verify checks one without showing it.</source>
        <comment>1600</comment>
        <translation>Jede Partie, die du spielst, wird aufbewahrt, auch eine, die du vorzeitig verlässt, und lässt sich noch einmal ansehen: um zu sehen, wie eine Partie gewonnen wurde, um sie einem Freund zu zeigen oder um sie einer Meldung über einen Fehler beizulegen.

Das Fenster der Wiederholungen. Der Film-Knopf der Spielerliste (oder Alt+R) öffnet es: die gespeicherten Partien, die neueste zuerst, mit Datum, Spielern, Runden und Sieger; eine Partie, die vor ihrem Ende verlassen wurde, ist als verlassen markiert. Wähl eine aus und drück Ansehen (oder doppelklick sie, oder drück die Eingabetaste). Hilfe (oder F1) öffnet dieses Thema, und Schließen (oder Esc) führt zurück zur Spielerliste.

Ansehen. Die Partie läuft im Spielfenster noch einmal ab, mit ihren Schlachtfeldern, Schüssen, Meteoren, Blitzen und Übersichten, genau wie sie war. Pause hält sie vor dem nächsten Zug an, und Weiter lässt sie weiterlaufen; Nächster Schuss macht diesen Zug sofort, und Nächste Runde eilt zur nächsten Runde; der Schieber Spieltempo wirkt wie im Spiel. Die Bedienelemente, die die Partie ändern würden, sind ausgegraut, und nichts, was du ansiehst, ändert die Wertung. Wiederholung schließen (oder Esc) führt zurück zum Fenster der Wiederholungen.

Beschädigte Wiederholungen. Bevor eine Partie gezeigt wird, wird sie nach den Regeln des Spiels durchgespielt und Schuss für Schuss geprüft. Eine beschädigte oder bearbeitete Wiederholung wird abgewiesen, mit einer Meldung, welche Zeile nicht stimmt, und eine, die nicht zu der Partie passt, aus der sie entstand, wird nicht gezeigt.

Wo sie aufbewahrt werden. Die neuesten 200 Partien werden im Ordner replays neben der Spielerliste aufbewahrt; die Einstellung ReplaysKept ändert die Zahl, und die ältesten gehen zuerst. Wiederholungen ändern die Spielerliste nie. Von der Befehlszeile aus öffnet varnholt --replay DATEI eine gespeicherte Partie im Spielfenster, und varnholt --replay DATEI --verify prüft eine, ohne sie zu zeigen.</translation>
    </message>
</context>
<context>
    <name>VersionInfo</name>
    <message>
        <source>Artillery Combat Game</source>
        <translation>Artillerie-Kampfspiel</translation>
    </message>
</context>
<context>
    <name>basVarnholt</name>
    <message>
        <source>Terminating...</source>
        <translation>Wird beendet …</translation>
    </message>
    <message>
        <source>%1 is already loaded
and running on your computer!</source>
        <translation>%1 ist schon geladen
und läuft bereits auf deinem Computer!</translation>
    </message>
    <message>
        <source>%1 cannot make sure that only one copy of it runs.</source>
        <translation>%1 kann nicht sicherstellen, dass nur eine Kopie läuft.</translation>
    </message>
    <message>
        <source>It starts anyway; please start no second copy meanwhile.</source>
        <translation>Es startet trotzdem; bitte starte solange keine zweite Kopie.</translation>
    </message>
    <message>
        <source>The folder for the Player List could not be created:
%1

Players cannot be saved until it can.</source>
        <translation>Der Ordner für die Spielerliste ließ sich nicht anlegen:
%1

Bis das gelingt, können keine Spieler gespeichert werden.</translation>
    </message>
    <message>
        <source>The Player List of an older version
%1
could not be renamed to
%2:
%3

It is used under its old name.</source>
        <translation>Die Spielerliste einer älteren Version
%1
ließ sich nicht umbenennen in
%2:
%3

Sie wird unter ihrem alten Namen weiterverwendet.</translation>
    </message>
    <message>
        <source>There is no runtime folder, and no folder of the user&apos;s own under %1 could be made for its lock file.</source>
        <translation>Es gibt keinen Laufzeitordner, und unter %1 ließ sich kein eigener Ordner des Benutzers für die Sperrdatei anlegen.</translation>
    </message>
</context>
<context>
    <name>frmGetPlayers</name>
    <message>
        <source>(The entry will be limited to 20 characters)</source>
        <translation>(Höchstens 20 Zeichen)</translation>
    </message>
    <message>
        <source>The Players</source>
        <translation>Die Spieler</translation>
    </message>
    <message>
        <source>The Options</source>
        <translation>Die Optionen</translation>
    </message>
    <message>
        <source> Playing field size </source>
        <translation> Spielfeldgröße </translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Klein</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Groß</translation>
    </message>
    <message>
        <source>Rounds per Set</source>
        <translation>Runden je Partie</translation>
    </message>
    <message>
        <source> Form Fade effects </source>
        <translation> Überblenden </translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Ein</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source> This effect is not available on your operating system </source>
        <translation> Dieser Effekt ist auf deinem System nicht verfügbar </translation>
    </message>
    <message>
        <source> %1 Player List</source>
        <translation> %1 – Spielerliste</translation>
    </message>
    <message>
        <source> Player %1 </source>
        <translation> Spieler %1 </translation>
    </message>
    <message>
        <source>Play the
Computer!</source>
        <translation>Gegen den
Computer!</translation>
    </message>
    <message>
        <source> Help &lt;F1&gt; </source>
        <translation> Hilfe &lt;F1&gt; </translation>
    </message>
    <message>
        <source> Add a New Player to the List </source>
        <translation> Neuen Spieler in die Liste aufnehmen </translation>
    </message>
    <message>
        <source> Change the Highlighted Player&apos;s Name </source>
        <translation> Namen des markierten Spielers ändern </translation>
    </message>
    <message>
        <source> Delete the Highlighted Player </source>
        <translation> Markierten Spieler löschen </translation>
    </message>
    <message>
        <source> Email a friend about this game! </source>
        <translation> Einem Freund von diesem Spiel mailen! </translation>
    </message>
    <message>
        <source> Quit the Game &lt;Esc&gt; </source>
        <translation> Spiel beenden &lt;Esc&gt; </translation>
    </message>
    <message>
        <source>Player List</source>
        <translation>Spielerliste</translation>
    </message>
    <message>
        <source>The Player List could not be read.</source>
        <translation>Die Spielerliste konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Damaged Player List</source>
        <translation>Beschädigte Spielerliste</translation>
    </message>
    <message>
        <source>The Player List file &quot;%1&quot; is damaged: only its first %2 players could be read.

Before the list is next changed, the damaged file is copied to &quot;%3&quot;, so nothing in it is lost.</source>
        <translation>Die Datei der Spielerliste „%1“ ist beschädigt: Nur die ersten %2 Spieler ließen sich lesen.

Bevor die Liste das nächste Mal geändert wird, wird die beschädigte Datei nach „%3“ kopiert, damit nichts davon verloren geht.</translation>
    </message>
    <message>
        <source>Empty Player List</source>
        <translation>Leere Spielerliste</translation>
    </message>
    <message>
        <source>There are currently no players in the Player List.

Please add players to the list, and then select them
by double-clicking on the players&apos; names.</source>
        <translation>In der Spielerliste steht noch niemand.

Nimm bitte Spieler in die Liste auf und wähle sie
dann mit einem Doppelklick auf ihren Namen aus.</translation>
    </message>
    <message>
        <source> Player 1 </source>
        <translation> Spieler 1 </translation>
    </message>
    <message>
        <source> Double-click to UNselect </source>
        <translation> Doppelklick zum ABwählen </translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>Are you sure you wish to quit?</source>
        <translation>Willst du das Spiel wirklich beenden?</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; has a character the Player List cannot store.

Please use the letters, digits and punctuation of Western European languages.</source>
        <translation>Der Name „%1“ enthält ein Zeichen, das die Spielerliste nicht speichern kann.

Bitte nimm nur Buchstaben, Ziffern und Satzzeichen westeuropäischer Sprachen.</translation>
    </message>
    <message>
        <source>The Player List on disk has not been changed:</source>
        <translation>Die Spielerliste auf der Festplatte ist unverändert:</translation>
    </message>
    <message>
        <source>Please click on a player&apos;s name first.</source>
        <translation>Bitte klicke zuerst auf den Namen eines Spielers.</translation>
    </message>
    <message>
        <source>That name is already in the Player List!</source>
        <translation>Diesen Namen gibt es in der Spielerliste schon!</translation>
    </message>
    <message>
        <source>Enter a Player&apos;s Name</source>
        <translation>Name des Spielers eingeben</translation>
    </message>
    <message>
        <source>The player could not be added.</source>
        <translation>Der Spieler konnte nicht aufgenommen werden.</translation>
    </message>
    <message>
        <source>Change name from %1

to...</source>
        <translation>Namen ändern von %1

in …</translation>
    </message>
    <message>
        <source>The name could not be changed.</source>
        <translation>Der Name konnte nicht geändert werden.</translation>
    </message>
    <message>
        <source>Are you sure you wish to remove %1 from the list?</source>
        <translation>Willst du %1 wirklich aus der Liste löschen?</translation>
    </message>
    <message>
        <source>The player could not be removed.</source>
        <translation>Der Spieler konnte nicht gelöscht werden.</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>The list now shows the players as they are.</source>
        <translation>Die Liste zeigt jetzt die Spieler, wie sie gerade sind.</translation>
    </message>
    <message>
        <source> Watch the Sets Played &lt;Alt+R&gt; </source>
        <translation> Gespielte Partien ansehen &lt;Alt+R&gt; </translation>
    </message>
    <message>
        <source> Player %1 (network) </source>
        <translation> Spieler %1 (Netz) </translation>
    </message>
    <message>
        <source> Player %1 (you) </source>
        <translation> Spieler %1 (du) </translation>
    </message>
    <message>
        <source>Network duel</source>
        <translation>Netzwerkduell</translation>
    </message>
    <message>
        <source> Host a Network Duel &lt;Alt+H&gt; </source>
        <translation> Ein Netzwerkduell ausrichten &lt;Alt+H&gt; </translation>
    </message>
    <message>
        <source> Join a Network Duel &lt;Alt+J&gt; </source>
        <translation> An einem Netzwerkduell teilnehmen &lt;Alt+J&gt; </translation>
    </message>
    <message>
        <source>Leave the network duel?</source>
        <translation>Das Netzwerkduell verlassen?</translation>
    </message>
</context>
<context>
    <name>frmGetSkillLevel</name>
    <message>
        <source> &amp;Poor</source>
        <translation> &amp;Schwach</translation>
    </message>
    <message>
        <source> &amp;Fair</source>
        <translation> &amp;Mittel</translation>
    </message>
    <message>
        <source> &amp;Good</source>
        <translation> &amp;Gut</translation>
    </message>
    <message>
        <source> Select a Skill Level for Your Computer</source>
        <translation> Wie gut soll der Computer spielen?</translation>
    </message>
</context>
<context>
    <name>frmHostDuel</name>
    <message>
        <source>Give your friend one of these addresses, the port and the join code. The set starts once both of you have picked your player.</source>
        <translation>Nenne deinem Freund eine Adresse, den Port und den Beitrittscode. Die Partie beginnt, wenn ihr beide gewählt habt.</translation>
    </message>
    <message>
        <source>&amp;Addresses of this computer:</source>
        <translation>&amp;Adressen dieses Computers:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Join code:</source>
        <translation>Beitrittscode:</translation>
    </message>
    <message>
        <source>&amp;Help &lt;F1&gt;</source>
        <translation>&amp;Hilfe &lt;F1&gt;</translation>
    </message>
    <message>
        <source>&amp;Cancel &lt;Esc&gt;</source>
        <translation>Abb&amp;rechen &lt;Esc&gt;</translation>
    </message>
    <message>
        <source>This game cannot listen for the other player:
%1</source>
        <translation>Dieses Spiel kann nicht auf den anderen Spieler warten:
%1</translation>
    </message>
    <message>
        <source>Players on the local network also find this game in their list of games.</source>
        <translation>Spieler im lokalen Netz finden dieses Spiel auch in ihrer Liste der Spiele.</translation>
    </message>
    <message>
        <source>This game cannot be announced on the local network: give your friend the address.</source>
        <translation>Dieses Spiel kann im lokalen Netz nicht angekündigt werden: Nenne deinem Freund die Adresse.</translation>
    </message>
    <message>
        <source>Waiting for your friend to join...</source>
        <translation>Warten auf deinen Freund ...</translation>
    </message>
    <message>
        <source>%1 Waiting for your friend to join...</source>
        <translation>%1 Warten auf deinen Freund ...</translation>
    </message>
</context>
<context>
    <name>frmJoinDuel</name>
    <message>
        <source>&amp;Games on the local network:</source>
        <translation>&amp;Spiele im lokalen Netz:</translation>
    </message>
    <message>
        <source>&amp;Address (host or host:port):</source>
        <translation>&amp;Adresse (Host oder Host:Port):</translation>
    </message>
    <message>
        <source>Join &amp;code:</source>
        <translation>Beitritts&amp;code:</translation>
    </message>
    <message>
        <source>&amp;Join</source>
        <translation>&amp;Beitreten</translation>
    </message>
    <message>
        <source>&amp;Help &lt;F1&gt;</source>
        <translation>&amp;Hilfe &lt;F1&gt;</translation>
    </message>
    <message>
        <source>&amp;Cancel &lt;Esc&gt;</source>
        <translation>Abb&amp;rechen &lt;Esc&gt;</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>No games can be found on the local network. Type the address your friend gives you.</source>
        <translation>Im lokalen Netz lassen sich keine Spiele finden. Gib die Adresse ein, die dein Freund dir nennt.</translation>
    </message>
    <message>
        <source>Looking for games on the local network... Or type the address your friend gives you.</source>
        <translation>Spiele im lokalen Netz werden gesucht ... Oder gib die Adresse ein, die dein Freund dir nennt.</translation>
    </message>
    <message>
        <source>Choose a game, or type the address your friend gives you.</source>
        <translation>Wähle ein Spiel oder gib die Adresse ein, die dein Freund dir nennt.</translation>
    </message>
    <message>
        <source>Type the host&apos;s address: a name, an IPv4 or IPv6 address, with :port if it has one.</source>
        <translation>Gib die Adresse des Gastgebers ein: einen Namen, eine IPv4- oder IPv6-Adresse, mit :Port, falls nötig.</translation>
    </message>
    <message>
        <source>Type the four digits of the join code.</source>
        <translation>Gib die vier Ziffern des Beitrittscodes ein.</translation>
    </message>
</context>
<context>
    <name>frmManual</name>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>Überblick</translation>
    </message>
    <message>
        <source>Getting the Players&apos; Names</source>
        <translation>Die Spieler eintragen</translation>
    </message>
    <message>
        <source>Playing the Game</source>
        <translation>So wird gespielt</translation>
    </message>
    <message>
        <source>Game Tips</source>
        <translation>Spieltipps</translation>
    </message>
    <message>
        <source>The Player Rating System</source>
        <translation>Die Wertung der Spieler</translation>
    </message>
    <message>
        <source>About Varnholt</source>
        <translation>Über Varnholt</translation>
    </message>
    <message>
        <source>About Zor Software</source>
        <translation>Über Zor Software</translation>
    </message>
    <message>
        <source>Email Zor Software</source>
        <translation>Zor Software eine E-Mail schreiben</translation>
    </message>
    <message>
        <source>Visit Zor Software&apos;s Web Page</source>
        <translation>Website von Zor Software besuchen</translation>
    </message>
    <message>
        <source>Exit this Menu</source>
        <translation>Menü schließen</translation>
    </message>
    <message>
        <source> Help Topics &lt;F1&gt; </source>
        <translation> Hilfethemen &lt;F1&gt; </translation>
    </message>
    <message>
        <source> Finished &lt;Esc&gt; </source>
        <translation> Fertig &lt;Esc&gt; </translation>
    </message>
    <message>
        <source>Help Topics</source>
        <translation>Hilfethemen</translation>
    </message>
    <message>
        <source> %1 - Help Window</source>
        <translation> %1 – Hilfe</translation>
    </message>
    <message>
        <source>&amp;Help Topics
(F1)</source>
        <translation>&amp;Hilfethemen
(F1)</translation>
    </message>
    <message>
        <source> Be sure your printer is ready! </source>
        <translation> Ist der Drucker bereit? </translation>
    </message>
    <message>
        <source>&amp;Return
(Esc)</source>
        <translation>&amp;Zurück
(Esc)</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>There is no printer to print on: no printer is installed, or the print system is not running.

Would you like to save this topic as a PDF file instead?</source>
        <translation>Es gibt keinen Drucker: Entweder ist keiner eingerichtet, oder das Drucksystem läuft nicht.

Möchtest du dieses Thema stattdessen als PDF-Datei speichern?</translation>
    </message>
    <message>
        <source>Save Topic as PDF</source>
        <translation>Thema als PDF speichern</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
    <message>
        <source>%1, Help Section: %2</source>
        <translation>%1, Hilfe: %2</translation>
    </message>
    <message>
        <source>The PDF file could not be written:</source>
        <translation>Die PDF-Datei konnte nicht geschrieben werden:</translation>
    </message>
    <message>
        <source>The topic could not be printed. Please check your printer.</source>
        <translation>Das Thema konnte nicht gedruckt werden. Bitte prüfe den Drucker.</translation>
    </message>
    <message>
        <source>A Network Duel</source>
        <translation>Ein Netzwerkduell</translation>
    </message>
    <message>
        <source>Watching Sets Again</source>
        <translation>Partien noch einmal ansehen</translation>
    </message>
</context>
<context>
    <name>frmNetworkDuel</name>
    <message>
        <source>Host a Network Duel</source>
        <translation>Ein Netzwerkduell ausrichten</translation>
    </message>
    <message>
        <source>Join a Network Duel</source>
        <translation>An einem Netzwerkduell teilnehmen</translation>
    </message>
</context>
<context>
    <name>frmNewUser</name>
    <message>
        <source>&amp;Continue</source>
        <translation>&amp;Weiter</translation>
    </message>
    <message>
        <source>Welcome! Are you a new user? If so, then let&apos;s take a moment for a quick overview.</source>
        <translation>Willkommen! Neu hier? Dann kommt hier ein kurzer Überblick.</translation>
    </message>
    <message>
        <source>Don&apos;t show this screen again</source>
        <translation>Diese Seite nicht mehr zeigen</translation>
    </message>
    <message>
        <source> %1 - New User Overview</source>
        <translation> %1 – Überblick für Neue</translation>
    </message>
</context>
<context>
    <name>frmPlayGame</name>
    <message>
        <source>&amp;Shoot</source>
        <translation>&amp;Feuer</translation>
    </message>
    <message>
        <source>Quit this Set &lt;Esc&gt;</source>
        <translation>Partie beenden &lt;Esc&gt;</translation>
    </message>
    <message>
        <source> (Skill level: Good)</source>
        <translation> (Stärke: Gut)</translation>
    </message>
    <message>
        <source> (Skill level: Fair)</source>
        <translation> (Stärke: Mittel)</translation>
    </message>
    <message>
        <source> (Skill level: Poor)</source>
        <translation> (Stärke: Schwach)</translation>
    </message>
    <message>
        <source>Wind</source>
        <translation>Wind</translation>
    </message>
    <message>
        <source> %1 Playing Field</source>
        <translation> %1 – Spielfeld</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Winkel</translation>
    </message>
    <message>
        <source>Game Speed</source>
        <translation>Spieltempo</translation>
    </message>
    <message>
        <source> Click here to shoot </source>
        <translation> Hier klicken zum Feuern </translation>
    </message>
    <message>
        <source>Round %1 of %2</source>
        <translation>Runde %1 von %2</translation>
    </message>
    <message>
        <source>Men Left: %1</source>
        <translation>Noch %1 Mann</translation>
    </message>
    <message>
        <source>%1 loses this round!</source>
        <translation>%1 verliert diese Runde!</translation>
    </message>
    <message>
        <source>%1-

You can&apos;t shoot because you have no men left!</source>
        <translation>%1 –

Du kannst nicht schießen, dir ist kein Mann geblieben!</translation>
    </message>
    <message>
        <source>Speed: %1</source>
        <translation>Tempo: %1</translation>
    </message>
    <message>
        <source>Angle:   %1</source>
        <translation>Winkel:  %1</translation>
    </message>
    <message>
        <source>Game Speed: %1</source>
        <translation>Spieltempo: %1</translation>
    </message>
    <message>
        <source>Are you sure you want to quit this set?</source>
        <translation>Willst du diese Partie wirklich beenden?</translation>
    </message>
    <message>
        <source>Game Speed Setting</source>
        <translation>Spieltempo</translation>
    </message>
    <message>
        <source>I notice you&apos;ve changed the game speed setting.

Would you like to keep this speed setting from now on?</source>
        <translation>Du hast das Spieltempo geändert.

Soll das neue Tempo ab jetzt immer gelten?</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Ton</translation>
    </message>
    <message>
        <source> Enable Sounds </source>
        <translation> Töne ein </translation>
    </message>
    <message>
        <source>Trajectory</source>
        <translation>Flugbahn</translation>
    </message>
    <message>
        <source> Show the flight trajectory </source>
        <translation> Flugbahn der Granate zeigen </translation>
    </message>
    <message>
        <source>Meteors</source>
        <translation>Meteore</translation>
    </message>
    <message>
        <source> Meteor Showers </source>
        <translation> Meteorschauer </translation>
    </message>
    <message>
        <source>Lightning</source>
        <translation>Blitze</translation>
    </message>
    <message>
        <source> Lightning Display </source>
        <translation> Gewitter mit Blitzen </translation>
    </message>
    <message>
        <source> Wind Effects </source>
        <translation> Wind lenkt die Granaten ab </translation>
    </message>
    <message>
        <source> Shoot your Artillery Piece </source>
        <translation> Dein Geschütz abfeuern </translation>
    </message>
    <message>
        <source>Shoot</source>
        <translation>Feuer</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pause</translation>
    </message>
    <message>
        <source>&amp;Next Shot</source>
        <translation>&amp;Nächster Schuss</translation>
    </message>
    <message>
        <source>Next &amp;Round</source>
        <translation>Nächste &amp;Runde</translation>
    </message>
    <message>
        <source>Watching a replay</source>
        <translation>Wiederholung läuft</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Weiter</translation>
    </message>
    <message>
        <source> %1 Replay</source>
        <translation> %1 – Wiederholung</translation>
    </message>
    <message>
        <source>Close Replay &lt;Esc&gt;</source>
        <translation>Wiederholung schließen &lt;Esc&gt;</translation>
    </message>
    <message>
        <source>Here the set was left.</source>
        <translation>Hier wurde die Partie verlassen.</translation>
    </message>
    <message>
        <source>%1

does not agree with the set it was made from (%2), so it is not shown any further.</source>
        <translation>%1

passt nicht zu der Partie, aus der sie stammt (%2), und wird deshalb nicht weiter gezeigt.</translation>
    </message>
    <message>
        <source>Network duel</source>
        <translation>Netzwerkduell</translation>
    </message>
</context>
<context>
    <name>frmReplays</name>
    <message>
        <source> %1 Replays</source>
        <translation> %1 – Wiederholungen</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>Rounds</source>
        <translation>Runden</translation>
    </message>
    <message>
        <source>Winner</source>
        <translation>Sieger</translation>
    </message>
    <message>
        <source>&amp;Watch</source>
        <translation>&amp;Ansehen</translation>
    </message>
    <message>
        <source>&amp;Help &lt;F1&gt;</source>
        <translation>&amp;Hilfe &lt;F1&gt;</translation>
    </message>
    <message>
        <source>&amp;Close &lt;Esc&gt;</source>
        <translation>&amp;Schließen &lt;Esc&gt;</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>(left)</source>
        <translation>(verlassen)</translation>
    </message>
    <message>
        <source>(cannot be read)</source>
        <translation>(nicht lesbar)</translation>
    </message>
    <message>
        <source>No sets have been kept yet: every set you play is kept here.</source>
        <translation>Noch keine Partie gespeichert: Jede Partie, die du spielst, wird hier aufbewahrt.</translation>
    </message>
    <message>
        <source>%1 sets kept, the newest first.</source>
        <translation>%1 Partien gespeichert, die neueste zuerst.</translation>
    </message>
    <message>
        <source>%1

cannot be read: %2</source>
        <translation>%1

kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>%1

is not a replay this version can show.
Line %2: %3</source>
        <translation>%1

ist keine Wiederholung, die diese Version zeigen kann.
Zeile %2: %3</translation>
    </message>
    <message>
        <source>%1

does not agree with the set it was made from, so it is not shown.
%2</source>
        <translation>%1

passt nicht zu der Partie, aus der sie stammt, und wird deshalb nicht gezeigt.
%2</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Drucken</translation>
    </message>
</context>
<context>
    <name>frmSummary</name>
    <message>
        <source>O&amp;kay</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Übersicht</translation>
    </message>
    <message>
        <source>Rounds Won -</source>
        <translation>Runden gewonnen –</translation>
    </message>
    <message>
        <source>Kills this Round -</source>
        <translation>Kills in der Runde –</translation>
    </message>
    <message>
        <source>Kills this Set -</source>
        <translation>Kills in der Partie –</translation>
    </message>
    <message>
        <source> Hey </source>
        <translation> He </translation>
    </message>
    <message>
        <source>The Player List could not be updated.</source>
        <translation>Die Spielerliste konnte nicht aktualisiert werden.</translation>
    </message>
    <message>
        <source>The Player List on disk has not been changed:</source>
        <translation>Die Spielerliste auf der Festplatte ist unverändert:</translation>
    </message>
    <message>
        <source> Hey %1,</source>
        <translation> He, %1!</translation>
    </message>
    <message>
        <source>Players Update</source>
        <translation>Neue Wertung</translation>
    </message>
    <message>
        <source>Set Summary</source>
        <translation>Partie-Übersicht</translation>
    </message>
    <message>
        <source>Round Summary</source>
        <translation>Runden-Übersicht</translation>
    </message>
    <message>
        <source>%1 wins this Set!</source>
        <translation>%1 gewinnt diese Partie!</translation>
    </message>
    <message>
        <source>%1 wins this Round!</source>
        <translation>%1 gewinnt diese Runde!</translation>
    </message>
    <message>
        <source>%1 &amp; %2--
Your overall rating and standing among other players
have been updated and recorded in the Player List.</source>
        <translation>%1 &amp; %2 –
eure Gesamtwertung und euer Rang unter den anderen Spielern
sind aktualisiert und in der Spielerliste eingetragen.</translation>
    </message>
</context>
<context>
    <name>frmTitlePage</name>
    <message>
        <source>&amp;Continue</source>
        <translation>&amp;Weiter</translation>
    </message>
    <message>
        <source> Click here to email %1 </source>
        <translation> Hier klicken für eine E-Mail an %1 </translation>
    </message>
    <message>
        <source> Click here to visit %1&apos;s web page </source>
        <translation> Hier klicken für die Website von %1 </translation>
    </message>
    <message>
        <source> Let&apos;s have some fun! </source>
        <translation> Auf geht&apos;s! </translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Host a network duel</source>
        <translation>Netzwerkduell ausrichten</translation>
    </message>
    <message>
        <source>This game cannot listen for the other player:
%1</source>
        <translation>Dieses Spiel kann nicht auf den anderen Spieler warten:
%1</translation>
    </message>
</context>
</TS>
