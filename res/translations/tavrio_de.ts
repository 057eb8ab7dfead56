<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About author</source>
        <translation>Über den Autor</translation>
    </message>
    <message>
        <source>Tavrio. The Tavrio authors &lt;tavrio@example.org&gt;</source>
        <translation>Tavrio. Die Tavrio-Autoren &lt;tavrio@example.org&gt;</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>ClipboardImage</name>
    <message>
        <source>The image on the clipboard is %1 x %2 pixels, too large to paste.</source>
        <translation>Das Bild in der Zwischenablage ist %1 x %2 Pixel groß, zu groß zum Einfügen.</translation>
    </message>
    <message>
        <source>The image on the clipboard could not be read.</source>
        <translation>Das Bild in der Zwischenablage konnte nicht gelesen werden.</translation>
    </message>
</context>
<context>
    <name>Command</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>Spiegeln</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Drehen</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>Invertieren</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Öffnen …</translation>
    </message>
    <message>
        <source>Open an existing image</source>
        <translation>Ein vorhandenes Bild öffnen</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>&amp;Recent Files</source>
        <translation>&amp;Zuletzt geöffnete Dateien</translation>
    </message>
    <message>
        <source>&amp;Clear List</source>
        <translation>Liste &amp;leeren</translation>
    </message>
    <message>
        <source>Forget the pictures opened last</source>
        <translation>Die zuletzt geöffneten Bilder vergessen</translation>
    </message>
    <message>
        <source>&amp;Save bitmap</source>
        <translation>&amp;Speichern unter …</translation>
    </message>
    <message>
        <source>Stores the bitmap</source>
        <translation>Speichert die Bitmap</translation>
    </message>
    <message>
        <source>Save bitmap</source>
        <translation>Bitmap speichern</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Drucken …</translation>
    </message>
    <message>
        <source>Print the picture</source>
        <translation>Das Bild drucken</translation>
    </message>
    <message>
        <source>&amp;Next File</source>
        <translation>&amp;Nächste Datei</translation>
    </message>
    <message>
        <source>Open the next BMP file of the picture&apos;s folder</source>
        <translation>Die nächste BMP-Datei im Ordner des Bildes öffnen</translation>
    </message>
    <message>
        <source>&amp;Previous File</source>
        <translation>&amp;Vorherige Datei</translation>
    </message>
    <message>
        <source>Open the previous BMP file of the picture&apos;s folder</source>
        <translation>Die vorherige BMP-Datei im Ordner des Bildes öffnen</translation>
    </message>
    <message>
        <source>Move to &amp;Trash</source>
        <translation>In den &amp;Papierkorb verschieben</translation>
    </message>
    <message>
        <source>Move the picture&apos;s file to the desktop&apos;s trash</source>
        <translation>Die Datei des Bildes in den Papierkorb der Arbeitsumgebung verschieben</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Quit the application</source>
        <translation>Die Anwendung beenden</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>Undo the last edit</source>
        <translation>Die letzte Bearbeitung rückgängig machen</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>Redo the edit undone last</source>
        <translation>Die zuletzt rückgängig gemachte Bearbeitung wiederherstellen</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Put the picture, with its edits, on the clipboard</source>
        <translation>Das Bild mit seinen Bearbeitungen in die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>Show the clipboard&apos;s picture as a new one</source>
        <translation>Das Bild aus der Zwischenablage als neues Bild zeigen</translation>
    </message>
    <message>
        <source>&amp;X</source>
        <translation>&amp;X</translation>
    </message>
    <message>
        <source>Flips image horizontally</source>
        <translation>Spiegelt das Bild horizontal</translation>
    </message>
    <message>
        <source>Flip X</source>
        <translation>Horizontal spiegeln</translation>
    </message>
    <message>
        <source>&amp;Y</source>
        <translation>&amp;Y</translation>
    </message>
    <message>
        <source>Flips image vertically</source>
        <translation>Spiegelt das Bild vertikal</translation>
    </message>
    <message>
        <source>Flip Y</source>
        <translation>Vertikal spiegeln</translation>
    </message>
    <message>
        <source>&amp;Clockwise</source>
        <translation>&amp;Im Uhrzeigersinn</translation>
    </message>
    <message>
        <source>Rotates image a quarter turn clockwise</source>
        <translation>Dreht das Bild um 90° im Uhrzeigersinn</translation>
    </message>
    <message>
        <source>Rotate Clockwise</source>
        <translation>Im Uhrzeigersinn drehen</translation>
    </message>
    <message>
        <source>C&amp;ounter-clockwise</source>
        <translation>&amp;Gegen den Uhrzeigersinn</translation>
    </message>
    <message>
        <source>Rotates image a quarter turn counter-clockwise</source>
        <translation>Dreht das Bild um 90° gegen den Uhrzeigersinn</translation>
    </message>
    <message>
        <source>Rotate Counter-clockwise</source>
        <translation>Gegen den Uhrzeigersinn drehen</translation>
    </message>
    <message>
        <source>&amp;Red</source>
        <translation>&amp;Rot</translation>
    </message>
    <message>
        <source>Invert red channel in the image</source>
        <translation>Den Rotkanal des Bildes invertieren</translation>
    </message>
    <message>
        <source>Invert Red</source>
        <translation>Rotkanal invertieren</translation>
    </message>
    <message>
        <source>&amp;Green</source>
        <translation>&amp;Grün</translation>
    </message>
    <message>
        <source>Invert green channel in the image</source>
        <translation>Den Grünkanal des Bildes invertieren</translation>
    </message>
    <message>
        <source>Invert Green</source>
        <translation>Grünkanal invertieren</translation>
    </message>
    <message>
        <source>&amp;Blue</source>
        <translation>&amp;Blau</translation>
    </message>
    <message>
        <source>Invert blue channel in the image</source>
        <translation>Den Blaukanal des Bildes invertieren</translation>
    </message>
    <message>
        <source>Invert Blue</source>
        <translation>Blaukanal invertieren</translation>
    </message>
    <message>
        <source>Split...</source>
        <translation>Aufteilen …</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Werkzeugleiste</translation>
    </message>
    <message>
        <source>Show or hide the toolbar</source>
        <translation>Die Werkzeugleiste anzeigen oder ausblenden</translation>
    </message>
    <message>
        <source>Status Bar</source>
        <translation>Statusleiste</translation>
    </message>
    <message>
        <source>Show or hide the status bar</source>
        <translation>Die Statusleiste anzeigen oder ausblenden</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Ver&amp;größern</translation>
    </message>
    <message>
        <source>Show the image larger</source>
        <translation>Das Bild größer anzeigen</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Ver&amp;kleinern</translation>
    </message>
    <message>
        <source>Show the image smaller</source>
        <translation>Das Bild kleiner anzeigen</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>&amp;Originalgröße</translation>
    </message>
    <message>
        <source>Show the image at its natural size, one screen pixel per image pixel</source>
        <translation>Das Bild in seiner natürlichen Größe anzeigen, ein Bildschirmpixel je Bildpixel</translation>
    </message>
    <message>
        <source>&amp;Fit to Window</source>
        <translation>An &amp;Fenster anpassen</translation>
    </message>
    <message>
        <source>Show the whole image in the window, never above its natural size</source>
        <translation>Das ganze Bild im Fenster anzeigen, nie größer als in seiner natürlichen Größe</translation>
    </message>
    <message>
        <source>F&amp;ull Screen</source>
        <translation>Voll&amp;bild</translation>
    </message>
    <message>
        <source>Show the picture alone on the whole screen</source>
        <translation>Das Bild allein auf dem ganzen Bildschirm anzeigen</translation>
    </message>
    <message>
        <source>&amp;Keyboard Shortcuts</source>
        <translation>&amp;Tastenkürzel</translation>
    </message>
    <message>
        <source>List every command with its keys</source>
        <translation>Alle Befehle mit ihren Tasten auflisten</translation>
    </message>
    <message>
        <source>About Tavrio...</source>
        <translation>Über Tavrio …</translation>
    </message>
    <message>
        <source>Display program information, version number and copyright</source>
        <translation>Programminformationen, Versionsnummer und Copyright anzeigen</translation>
    </message>
    <message>
        <source>Scroll to the top</source>
        <translation>Zum oberen Rand blättern</translation>
    </message>
    <message>
        <source>Scroll to the bottom</source>
        <translation>Zum unteren Rand blättern</translation>
    </message>
    <message>
        <source>Scroll to the top left corner</source>
        <translation>Zur oberen linken Ecke blättern</translation>
    </message>
    <message>
        <source>Scroll to the bottom right corner</source>
        <translation>Zur unteren rechten Ecke blättern</translation>
    </message>
    <message>
        <source>Leave full screen</source>
        <translation>Vollbild verlassen</translation>
    </message>
    <message>
        <source>Split the picture into tiles written to a folder</source>
        <translation>Das Bild in Kacheln aufteilen, die in einen Ordner geschrieben werden</translation>
    </message>
    <message>
        <source>P&amp;roperties</source>
        <translation>Eigens&amp;chaften</translation>
    </message>
    <message>
        <source>Show or hide what the picture&apos;s file holds: its header, its palette</source>
        <translation>Zeigt oder verbirgt, was die Datei des Bildes enthält: ihren Dateikopf, ihre Palette</translation>
    </message>
    <message>
        <source>Slideshow Inter&amp;val</source>
        <translation>Diaschau-&amp;Intervall</translation>
    </message>
    <message>
        <source>&amp;Thumbnails</source>
        <translation>&amp;Miniaturansichten</translation>
    </message>
    <message>
        <source>Show or hide the strip of the folder&apos;s pictures</source>
        <translation>Die Leiste mit den Bildern des Ordners ein- oder ausblenden</translation>
    </message>
    <message>
        <source>&amp;Slideshow</source>
        <translation>&amp;Diaschau</translation>
    </message>
    <message>
        <source>Show the folder&apos;s pictures one after another on the whole screen</source>
        <translation>Die Bilder des Ordners nacheinander im Vollbild zeigen</translation>
    </message>
    <message>
        <source>&amp;2 Seconds</source>
        <translation>&amp;2 Sekunden</translation>
    </message>
    <message>
        <source>Show each picture of the slideshow for 2 seconds</source>
        <translation>Jedes Bild der Diaschau 2 Sekunden lang zeigen</translation>
    </message>
    <message>
        <source>&amp;5 Seconds</source>
        <translation>&amp;5 Sekunden</translation>
    </message>
    <message>
        <source>Show each picture of the slideshow for 5 seconds</source>
        <translation>Jedes Bild der Diaschau 5 Sekunden lang zeigen</translation>
    </message>
    <message>
        <source>1&amp;0 Seconds</source>
        <translation>1&amp;0 Sekunden</translation>
    </message>
    <message>
        <source>Show each picture of the slideshow for 10 seconds</source>
        <translation>Jedes Bild der Diaschau 10 Sekunden lang zeigen</translation>
    </message>
    <message>
        <source>&amp;30 Seconds</source>
        <translation>&amp;30 Sekunden</translation>
    </message>
    <message>
        <source>Show each picture of the slideshow for 30 seconds</source>
        <translation>Jedes Bild der Diaschau 30 Sekunden lang zeigen</translation>
    </message>
    <message>
        <source>Show in &amp;Folder</source>
        <translation>Im Ordner &amp;anzeigen</translation>
    </message>
    <message>
        <source>Open the picture&apos;s folder in the file manager, the file selected</source>
        <translation>Den Ordner des Bildes in der Dateiverwaltung öffnen, die Datei ausgewählt</translation>
    </message>
    <message>
        <source>Scroll left</source>
        <translation>Nach links blättern</translation>
    </message>
    <message>
        <source>Scroll right</source>
        <translation>Nach rechts blättern</translation>
    </message>
    <message>
        <source>Scroll a page left</source>
        <translation>Eine Seite nach links blättern</translation>
    </message>
    <message>
        <source>Scroll a page right</source>
        <translation>Eine Seite nach rechts blättern</translation>
    </message>
</context>
<context>
    <name>CommandLineHelp</name>
    <message>
        <source>usage: tavrio [FILE...]
       tavrio -- FILE...
       tavrio --help | --version

Looks at a Windows BMP file and applies whole-image edits: flip left-right or top-bottom,
invert the red, green or blue channel, save as a 32-bpp BMP, split into N x N tiles.

  FILE       the BMP file to open; the window opens without one, or with a message
             when the file is not one it opens; of several, the first opens, and Next
             and Previous File walk them in the order given
  --help, -h prints this and ends
  --version  prints the version and ends

Keys: Ctrl+C and Ctrl+V copy and paste the picture, F11 shows it full screen
(Escape goes back), Ctrl+S saves BMP or, for a name ending in .png, PNG.
Delete moves the picture&apos;s file to the trash, after asking; Space and Backspace go
to the next and previous file, Ctrl+P prints. Help, Keyboard Shortcuts lists every
key.

Qt&apos;s own options (-platform, -display, -style, ...) are taken too; any other option is
a usage error (exit status 2).
Settings: $XDG_CONFIG_HOME/tavrio/tavrio.conf (~/.config when XDG_CONFIG_HOME is not
set); the first start copies those of Local AppWizard-Generated Applications/Tavrio.ini.
</source>
        <translation>Aufruf: tavrio [DATEI …]
       tavrio -- DATEI …
       tavrio --help | --version

Zeigt eine Windows-BMP-Datei und bearbeitet das ganze Bild: links-rechts oder oben-unten
spiegeln, den Rot-, Grün- oder Blaukanal invertieren, als 32-bpp-BMP speichern, in N × N
Kacheln aufteilen.

  DATEI      die zu öffnende BMP-Datei; ohne sie öffnet sich das Fenster leer, mit einer
             Meldung, wenn die Datei keine ist, die es öffnet; von mehreren öffnet sich
             die erste, und »Nächste Datei« und »Vorherige Datei« gehen sie in der
             angegebenen Reihenfolge durch
  --help, -h gibt diese Hilfe aus und endet
  --version  gibt die Version aus und endet

Tasten: Strg+C und Strg+V kopieren das Bild und fügen es ein, F11 zeigt es als Vollbild
(Esc kehrt zurück), Strg+S speichert BMP oder, für einen Namen auf .png, PNG.
Entf verschiebt die Datei des Bildes nach Rückfrage in den Papierkorb; Leertaste und
Rücktaste gehen zur nächsten und vorherigen Datei, Strg+P druckt. »Hilfe, Tastenkürzel«
listet alle Tasten auf.

Die Optionen von Qt (-platform, -display, -style, …) werden ebenfalls angenommen; jede
andere Option ist ein Aufruffehler (Exit-Status 2).
Einstellungen: $XDG_CONFIG_HOME/tavrio/tavrio.conf (~/.config, wenn XDG_CONFIG_HOME nicht
gesetzt ist); der erste Start übernimmt die aus Local AppWizard-Generated Applications/Tavrio.ini.
</translation>
    </message>
    <message>
        <source>tavrio: unknown option %1
Try &apos;tavrio --help&apos; for more information.
</source>
        <translation>tavrio: unbekannte Option %1
»tavrio --help« gibt weitere Informationen.
</translation>
    </message>
</context>
<context>
    <name>FileManager</name>
    <message>
        <source>The folder of %1 could not be opened.</source>
        <translation>Der Ordner von %1 konnte nicht geöffnet werden.</translation>
    </message>
</context>
<context>
    <name>GuardedApplication</name>
    <message>
        <source>The last action could not be completed:
%1</source>
        <translation>Die letzte Aktion konnte nicht abgeschlossen werden:
%1</translation>
    </message>
    <message>
        <source>there is not enough memory.</source>
        <translation>Es ist nicht genügend Speicher vorhanden.</translation>
    </message>
    <message>
        <source>an unknown error occurred.</source>
        <translation>Ein unbekannter Fehler ist aufgetreten.</translation>
    </message>
</context>
<context>
    <name>ImageDocument</name>
    <message>
        <source>Flip X</source>
        <translation>Horizontal spiegeln</translation>
    </message>
    <message>
        <source>Flip Y</source>
        <translation>Vertikal spiegeln</translation>
    </message>
    <message>
        <source>Invert Red</source>
        <translation>Rotkanal invertieren</translation>
    </message>
    <message>
        <source>Invert Green</source>
        <translation>Grünkanal invertieren</translation>
    </message>
    <message>
        <source>Invert Blue</source>
        <translation>Blaukanal invertieren</translation>
    </message>
    <message>
        <source>Rotate Clockwise</source>
        <translation>Im Uhrzeigersinn drehen</translation>
    </message>
    <message>
        <source>Rotate Counter-clockwise</source>
        <translation>Gegen den Uhrzeigersinn drehen</translation>
    </message>
    <message>
        <source>%1: eigther wrong image type or compression applied.
Choose another bitmap, please.</source>
        <translation>%1: Entweder ein falscher Bildtyp oder eine Kompression.
Bitte wählen Sie eine andere Bitmap.</translation>
    </message>
    <message>
        <source>%1: the bitmap could not be saved.</source>
        <translation>%1: Die Bitmap konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>%1: the bitmap could not be saved (%2).</source>
        <translation>%1: Die Bitmap konnte nicht gespeichert werden (%2).</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Unbenannt</translation>
    </message>
    <message>
        <source>Compressed</source>
        <translation>Komprimiert</translation>
    </message>
    <message>
        <source>Not compressed</source>
        <translation>Nicht komprimiert</translation>
    </message>
    <message>
        <source>Flipped</source>
        <translation>Gespiegelt</translation>
    </message>
    <message>
        <source>Not flipped</source>
        <translation>Nicht gespiegelt</translation>
    </message>
    <message>
        <source>Indexed</source>
        <translation>Indiziert</translation>
    </message>
    <message>
        <source>Not Indexed</source>
        <translation>Nicht indiziert</translation>
    </message>
    <message>
        <source>too large for a BMP file</source>
        <translation>zu groß für eine BMP-Datei</translation>
    </message>
    <message>
        <source>not enough memory</source>
        <translation>nicht genug Speicher</translation>
    </message>
    <message>
        <source>Malformed colour profile</source>
        <translation>Fehlerhaftes Farbprofil</translation>
    </message>
    <message>
        <source>Linked colour profile ignored</source>
        <translation>Verknüpftes Farbprofil ignoriert</translation>
    </message>
    <message>
        <source>its colours do not fit the format</source>
        <translation>seine Farben passen nicht in das Format</translation>
    </message>
    <message>
        <source>Incomplete</source>
        <translation>Unvollständig</translation>
    </message>
</context>
<context>
    <name>ImageView</name>
    <message>
        <source>To open a bitmap use either [Ctrl+O] or [File-&gt;Open]</source>
        <translation>Bitmap öffnen mit [Strg+O] oder [Datei-&gt;Öffnen]</translation>
    </message>
</context>
<context>
    <name>InspectorDock</name>
    <message>
        <source>Properties</source>
        <translation>Eigenschaften</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Feld</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Bits</source>
        <translation>Bits</translation>
    </message>
    <message>
        <source>Header</source>
        <translation>Dateikopf</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Fields</source>
        <translation>Felder</translation>
    </message>
    <message>
        <source>Palette</source>
        <translation>Palette</translation>
    </message>
    <message>
        <source>Entry %1, %2, is on the clipboard.</source>
        <translation>Eintrag %1, %2, ist in der Zwischenablage.</translation>
    </message>
    <message>
        <source>Colours in use</source>
        <translation>Verwendete Farben</translation>
    </message>
    <message>
        <source>not counted: too little memory</source>
        <translation>nicht gezählt: zu wenig Speicher</translation>
    </message>
    <message>
        <source>No picture is open.</source>
        <translation>Kein Bild ist geöffnet.</translation>
    </message>
    <message>
        <source>The picture was pasted: no file holds it.</source>
        <translation>Das Bild wurde eingefügt: Keine Datei enthält es.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>%1 (%2 bytes)</source>
        <translation>%1 (%2 Bytes)</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Geändert</translation>
    </message>
    <message>
        <source>This file has no palette.</source>
        <translation>Diese Datei hat keine Palette.</translation>
    </message>
    <message>
        <source>%1 entries; a click puts one&apos;s value on the clipboard.</source>
        <translation>%1 Einträge; ein Klick legt den Wert eines Eintrags in die Zwischenablage.</translation>
    </message>
    <message>
        <source>%1 x %2</source>
        <translation>%1 × %2</translation>
    </message>
    <message>
        <source>counting...</source>
        <translation>wird gezählt …</translation>
    </message>
    <message>
        <source>Edits</source>
        <translation>Bearbeitungen</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>Its headers are not read: %1</source>
        <translation>Ihr Dateikopf wird nicht gelesen: %1</translation>
    </message>
</context>
<context>
    <name>KeyLockPanes</name>
    <message>
        <source>CAP</source>
        <translation>UF</translation>
    </message>
    <message>
        <source>NUM</source>
        <translation>NUM</translation>
    </message>
    <message>
        <source>SCRL</source>
        <translation>RF</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Toggle ToolBar</source>
        <translation>Werkzeugleiste ein/aus</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Bereit</translation>
    </message>
    <message>
        <source>with transparency</source>
        <translation>mit Transparenz</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Rückgängig: %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Wiederherstellen: %1</translation>
    </message>
    <message>
        <source>%1 is no longer there; it is taken off the recent files.</source>
        <translation>%1 ist nicht mehr vorhanden; die Datei wird aus den zuletzt geöffneten Dateien entfernt.</translation>
    </message>
    <message>
        <source>Save the changes to %1?</source>
        <translation>Änderungen an %1 speichern?</translation>
    </message>
    <message>
        <source>Move %1 to the trash?</source>
        <translation>%1 in den Papierkorb verschieben?</translation>
    </message>
    <message>
        <source>%1 could not be moved to the trash; it stays where it is.</source>
        <translation>%1 konnte nicht in den Papierkorb verschoben werden; die Datei bleibt, wo sie ist.</translation>
    </message>
    <message>
        <source>%1 has gone from its folder; nothing was moved to the trash.</source>
        <translation>%1 ist nicht mehr in seinem Ordner; nichts wurde in den Papierkorb verschoben.</translation>
    </message>
    <message>
        <source>%1 could not be printed.</source>
        <translation>%1 konnte nicht gedruckt werden.</translation>
    </message>
    <message>
        <source>Pasted</source>
        <translation>Eingefügt</translation>
    </message>
    <message>
        <source>%1 has gone from its folder; the picture is still shown.</source>
        <translation>%1 ist aus dem Ordner verschwunden; das Bild wird weiterhin angezeigt.</translation>
    </message>
    <message>
        <source>%1 was changed on disk by another program; the edited picture is still shown.</source>
        <translation>%1 wurde auf dem Datenträger von einem anderen Programm geändert; das bearbeitete Bild wird weiterhin angezeigt.</translation>
    </message>
    <message>
        <source>%1 was changed on disk and cannot be read now; the picture is still shown.</source>
        <translation>%1 wurde auf dem Datenträger geändert und kann jetzt nicht gelesen werden; das Bild wird weiterhin angezeigt.</translation>
    </message>
    <message numerus="yes">
        <source>rows missing: showing %1 of %n rows</source>
        <translation>
            <numerusform>Zeilen fehlen: %1 von %n Zeile angezeigt</numerusform>
            <numerusform>Zeilen fehlen: %1 von %n Zeilen angezeigt</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>NoticeBar</name>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>PixelPane</name>
    <message>
        <source>x %1, y %2: %3</source>
        <translation>x %1, y %2: %3</translation>
    </message>
    <message>
        <source>%1, index %2</source>
        <translation>%1, Index %2</translation>
    </message>
    <message>
        <source>%1, alpha %2</source>
        <translation>%1, Alpha %2</translation>
    </message>
</context>
<context>
    <name>QProgressDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>SaveCommand</name>
    <message>
        <source>Bitmap Files</source>
        <translation>Bitmap-Dateien</translation>
    </message>
    <message>
        <source>PNG image</source>
        <translation>PNG-Bild</translation>
    </message>
    <message>
        <source>%1: %2 cannot be written; Tavrio writes BMP, and PNG for a name ending in .png</source>
        <translation>%1: %2 kann nicht geschrieben werden; Tavrio schreibt BMP und, für einen Namen auf .png, PNG</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 ist bereits vorhanden.
Möchten Sie die Datei ersetzen?</translation>
    </message>
    <message>
        <source>%1 was changed by another program since it was opened. Replace it anyway?</source>
        <translation>%1 wurde seit dem Öffnen von einem anderen Programm geändert. Trotzdem ersetzen?</translation>
    </message>
    <message>
        <source>The picture has %1 colours; %2 holds %3. Reduce them?</source>
        <translation>Das Bild hat %1 Farben; %2 fasst %3. Reduzieren?</translation>
    </message>
    <message>
        <source>Reduce</source>
        <translation>Reduzieren</translation>
    </message>
    <message>
        <source>The picture has transparency; %1 has none, so it will be dropped.</source>
        <translation>Das Bild hat Transparenz; %1 hat keine, sie wird daher verworfen.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>32-bit</source>
        <translation>32 Bit</translation>
    </message>
    <message>
        <source>a 32-bit BMP</source>
        <translation>ein 32-Bit-BMP</translation>
    </message>
    <message>
        <source>24-bit</source>
        <translation>24 Bit</translation>
    </message>
    <message>
        <source>a 24-bit BMP</source>
        <translation>ein 24-Bit-BMP</translation>
    </message>
    <message>
        <source>16-bit</source>
        <translation>16 Bit</translation>
    </message>
    <message>
        <source>a 16-bit BMP</source>
        <translation>ein 16-Bit-BMP</translation>
    </message>
    <message>
        <source>16-bit 5-6-5</source>
        <translation>16 Bit 5-6-5</translation>
    </message>
    <message>
        <source>a 16-bit 5-6-5 BMP</source>
        <translation>ein 16-Bit-BMP (5-6-5)</translation>
    </message>
    <message>
        <source>8-bit</source>
        <translation>8 Bit</translation>
    </message>
    <message>
        <source>an 8-bit BMP</source>
        <translation>ein 8-Bit-BMP</translation>
    </message>
    <message>
        <source>256 colours</source>
        <translation>256 Farben</translation>
    </message>
    <message>
        <source>8-bit run-length</source>
        <translation>8 Bit lauflängenkodiert</translation>
    </message>
    <message>
        <source>an 8-bit run-length BMP</source>
        <translation>ein lauflängenkodiertes 8-Bit-BMP</translation>
    </message>
    <message>
        <source>4-bit</source>
        <translation>4 Bit</translation>
    </message>
    <message>
        <source>a 4-bit BMP</source>
        <translation>ein 4-Bit-BMP</translation>
    </message>
    <message>
        <source>16 colours</source>
        <translation>16 Farben</translation>
    </message>
    <message>
        <source>4-bit run-length</source>
        <translation>4 Bit lauflängenkodiert</translation>
    </message>
    <message>
        <source>a 4-bit run-length BMP</source>
        <translation>ein lauflängenkodiertes 4-Bit-BMP</translation>
    </message>
    <message>
        <source>1-bit</source>
        <translation>1 Bit</translation>
    </message>
    <message>
        <source>a 1-bit BMP</source>
        <translation>ein 1-Bit-BMP</translation>
    </message>
    <message>
        <source>2 colours</source>
        <translation>2 Farben</translation>
    </message>
    <message>
        <source>BMP image, %1</source>
        <translation>BMP-Bild, %1</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>BMP image, as the file was (%1)</source>
        <translation>BMP-Bild, wie die Datei war (%1)</translation>
    </message>
    <message>
        <source>BMP image, as the file was (nearest: %1)</source>
        <translation>BMP-Bild, wie die Datei war (am nächsten: %1)</translation>
    </message>
</context>
<context>
    <name>ShortcutsDialog</name>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Befehl</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tasten</translation>
    </message>
</context>
<context>
    <name>SplitCommand</name>
    <message>
        <source>The picture is %1 x %2 pixels: only a picture at least 2 pixels wide and high can be split.</source>
        <translation>Das Bild ist %1 × %2 Pixel groß: Nur ein Bild, das mindestens 2 Pixel breit und hoch ist, kann aufgeteilt werden.</translation>
    </message>
    <message>
        <source>Writing the tiles</source>
        <translation>Die Kacheln werden geschrieben</translation>
    </message>
    <message>
        <source>, %1 failed</source>
        <translation>, %1 fehlgeschlagen</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n tiles written</source>
        <translation>
            <numerusform>%1 von %n Kachel geschrieben</numerusform>
            <numerusform>%1 von %n Kacheln geschrieben</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n tiles could not be written to %2.</source>
        <translation>
            <numerusform>%1 von %n Kachel konnte nicht in %2 geschrieben werden.</numerusform>
            <numerusform>%1 von %n Kacheln konnten nicht in %2 geschrieben werden.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SplitDialog</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Split picture into several ones</source>
        <translation>Bild in mehrere aufteilen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 bis %2</translation>
    </message>
    <message>
        <source>Side N:</source>
        <translation>Seite N:</translation>
    </message>
    <message>
        <source>Where:</source>
        <translation>Wohin:</translation>
    </message>
</context>
<context>
    <name>Tavrio</name>
    <message>
        <source>Tavrio</source>
        <translation>Tavrio</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>In den Papierkorb verschieben</translation>
    </message>
</context>
<context>
    <name>ThumbnailStrip</name>
    <message>
        <source>Thumbnails</source>
        <translation>Miniaturansichten</translation>
    </message>
</context>
<context>
    <name>ZoomBox</name>
    <message>
        <source>Zoom: type a percentage, 1 for 100 % or F to fit the window</source>
        <translation>Zoom: einen Prozentwert eingeben, 1 für 100 % oder F, um an das Fenster anzupassen</translation>
    </message>
    <message>
        <source>Fit to Window</source>
        <translation>An Fenster anpassen</translation>
    </message>
</context>
</TS>
