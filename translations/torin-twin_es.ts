<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en">
<context>
    <name>BackupFileChooser</name>
    <message>
        <source>Channel Backup File</source>
        <translation>Copia de seguridad de canales</translation>
    </message>
    <message>
        <source>Channel Backup File(*.ech)</source>
        <extracomment>A file dialog&apos;s filter: keep &quot;(*.ech)&quot; as it is.</extracomment>
        <translation>Copia de seguridad de canales (*.ech)</translation>
    </message>
    <message>
        <source>Transponder List</source>
        <translation>Lista de transpondedores</translation>
    </message>
    <message>
        <source>Channel List</source>
        <translation>Lista de canales</translation>
    </message>
</context>
<context>
    <name>Category</name>
    <message>
        <source>A-Z</source>
        <translation>A-Z</translation>
    </message>
    <message>
        <source>FTA/CAS</source>
        <translation>FTA/CAS</translation>
    </message>
    <message>
        <source>SD/HD</source>
        <translation>SD/HD</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todos</translation>
    </message>
</context>
<context>
    <name>ChannelAddition</name>
    <message>
        <source>no transponder in that list</source>
        <translation>sin transpondedor en esa lista</translation>
    </message>
</context>
<context>
    <name>ChannelIcons</name>
    <message>
        <source>HD</source>
        <translation>HD</translation>
    </message>
    <message>
        <source>scrambled</source>
        <translation>codificado</translation>
    </message>
    <message>
        <source>locked</source>
        <translation>bloqueado</translation>
    </message>
    <message>
        <source>new</source>
        <translation>nuevo</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Canal</translation>
    </message>
    <message>
        <source>Scrambled</source>
        <translation>Codificado</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>Bloqueado</translation>
    </message>
</context>
<context>
    <name>ChannelListPages</name>
    <message>
        <source>No.</source>
        <extracomment>Column heading: the channel&apos;s number.</extracomment>
        <translation>N.º</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Type</source>
        <extracomment>Column heading: TV or radio, SD or HD.</extracomment>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Satélite</translation>
    </message>
    <message>
        <source>Transponder</source>
        <translation>Transpondedor</translation>
    </message>
    <message>
        <source>Lock</source>
        <extracomment>Column heading (noun): the channel&apos;s parental lock.</extracomment>
        <translation>Bloqueo</translation>
    </message>
</context>
<context>
    <name>Choice</name>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Radio</source>
        <translation>Radio</translation>
    </message>
    <message>
        <source>Unlock</source>
        <extracomment>Whether the channel needs the PIN: not locked, locked.</extracomment>
        <translation>Desbloqueado</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Bloqueado</translation>
    </message>
    <message>
        <source>Universal</source>
        <translation>Universal</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Apagado</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Encendido</translation>
    </message>
    <message>
        <source>DiSEqC A</source>
        <translation>DiSEqC A</translation>
    </message>
    <message>
        <source>DiSEqC B</source>
        <translation>DiSEqC B</translation>
    </message>
    <message>
        <source>DiSEqC C</source>
        <translation>DiSEqC C</translation>
    </message>
    <message>
        <source>DiSEqC D</source>
        <translation>DiSEqC D</translation>
    </message>
    <message>
        <source>Mini A</source>
        <translation>Mini A</translation>
    </message>
    <message>
        <source>Mini B</source>
        <translation>Mini B</translation>
    </message>
    <message>
        <source>Vertical(14v)</source>
        <translation>Vertical (14V)</translation>
    </message>
    <message>
        <source>Horizontal(18V)</source>
        <translation>Horizontal (18V)</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorar</translation>
    </message>
</context>
<context>
    <name>DiffReport</name>
    <message numerus="yes">
        <source>channels added: %n</source>
        <extracomment>A count of the compare of two databases; the same plural rules for all ten.</extracomment>
        <translation>
            <numerusform>Canales añadidos: %n</numerusform>
            <numerusform>Canales añadidos: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>channels removed: %n</source>
        <translation>
            <numerusform>Canales eliminados: %n</numerusform>
            <numerusform>Canales eliminados: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>channels moved: %n</source>
        <translation>
            <numerusform>Canales movidos: %n</numerusform>
            <numerusform>Canales movidos: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>channels renamed: %n</source>
        <translation>
            <numerusform>Canales renombrados: %n</numerusform>
            <numerusform>Canales renombrados: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>channels changed: %n</source>
        <extracomment>Channels with another PID, service id, CA mask, type, lock or transponder.</extracomment>
        <translation>
            <numerusform>Canales modificados: %n</numerusform>
            <numerusform>Canales modificados: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>transponders added: %n</source>
        <translation>
            <numerusform>Transpondedores añadidos: %n</numerusform>
            <numerusform>Transpondedores añadidos: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>transponders removed: %n</source>
        <translation>
            <numerusform>Transpondedores eliminados: %n</numerusform>
            <numerusform>Transpondedores eliminados: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>transponders changed: %n</source>
        <translation>
            <numerusform>Transpondedores modificados: %n</numerusform>
            <numerusform>Transpondedores modificados: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>satellites changed: %n</source>
        <translation>
            <numerusform>Satélites modificados: %n</numerusform>
            <numerusform>Satélites modificados: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>user lists changed: %n</source>
        <extracomment>User lists are the favourites lists 1 to 10.</extracomment>
        <translation>
            <numerusform>Listas de favoritos modificadas: %n</numerusform>
            <numerusform>Listas de favoritos modificadas: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>+ %1 (%2 %3 sid %4)</source>
        <extracomment>A change line of the compare: + added, - removed, &gt; moved, ~ changed, = user list. Keep the sign first. %1 channel name, %2 orbital position (&quot;19.2E&quot;), %3 frequency/polarisation (&quot;10729/V&quot;), %4 service id.</extracomment>
        <translation>+ %1 (%2 %3, service ID %4)</translation>
    </message>
    <message>
        <source>- %1 (%2 %3 sid %4)</source>
        <extracomment>%1 channel name, %2 orbital position, %3 frequency/polarisation, %4 service id.</extracomment>
        <translation>- %1 (%2 %3, service ID %4)</translation>
    </message>
    <message>
        <source>&gt; %1: TV %2 -&gt; %3</source>
        <extracomment>%1 channel name, %2 its TV channel number before, %3 after.</extracomment>
        <translation>&gt; %1: número de TV %2 -&gt; %3</translation>
    </message>
    <message>
        <source>&gt; %1: radio %2 -&gt; %3</source>
        <extracomment>%1 channel name, %2 its radio channel number before, %3 after.</extracomment>
        <translation>&gt; %1: número de radio %2 -&gt; %3</translation>
    </message>
    <message>
        <source>~ %2: name &quot;%1&quot; -&gt; &quot;%2&quot;</source>
        <extracomment>%1 the channel&apos;s name before, %2 its name now (which also leads the line).</extracomment>
        <translation>~ %2: nombre «%1» -&gt; «%2»</translation>
    </message>
    <message>
        <source>~ %1: service_id %2 -&gt; %3</source>
        <extracomment>%1 channel name, %2 the value before, %3 after (the same for the PIDs below).</extracomment>
        <translation>~ %1: service ID %2 -&gt; %3</translation>
    </message>
    <message>
        <source>~ %1: pmt_pid %2 -&gt; %3</source>
        <translation>~ %1: PID PMT %2 -&gt; %3</translation>
    </message>
    <message>
        <source>~ %1: video_pid %2 -&gt; %3</source>
        <translation>~ %1: PID de vídeo %2 -&gt; %3</translation>
    </message>
    <message>
        <source>~ %1: audio_pid %2 -&gt; %3</source>
        <translation>~ %1: PID de audio %2 -&gt; %3</translation>
    </message>
    <message>
        <source>~ %1: pcr_pid %2 -&gt; %3</source>
        <translation>~ %1: PID PCR %2 -&gt; %3</translation>
    </message>
    <message>
        <source>~ %1: cas_mask %2 -&gt; %3</source>
        <extracomment>The CA mask: which conditional access systems the channel uses.</extracomment>
        <translation>~ %1: máscara CA %2 -&gt; %3</translation>
    </message>
    <message>
        <source>~ %1: service_type %2 -&gt; %3</source>
        <extracomment>The service type as its number: 0 SDTV, 1 radio, 2 HDTV.</extracomment>
        <translation>~ %1: tipo de servicio %2 -&gt; %3</translation>
    </message>
    <message>
        <source>~ %1: lock %2 -&gt; %3</source>
        <extracomment>The parental lock as its number: 0 unlocked, 1 locked.</extracomment>
        <translation>~ %1: bloqueo %2 -&gt; %3</translation>
    </message>
    <message>
        <source>~ %1: transponder %2 %3 -&gt; %4 %5</source>
        <extracomment>%1 channel name; %2 %3 the orbital position and frequency/polarisation of its transponder before, %4 %5 after (&quot;19.2E 10729/V -&gt; 13.0E 11034/V&quot;).</extracomment>
        <translation>~ %1: transpondedor %2 %3 -&gt; %4 %5</translation>
    </message>
    <message>
        <source>= list %1: %2</source>
        <extracomment>%1 the user (favourites) list&apos;s number, %2 what changed in it.</extracomment>
        <translation>= lista de favoritos %1: %2</translation>
    </message>
    <message>
        <source>+ transponder %1 %2</source>
        <extracomment>%1 orbital position, %2 frequency/symbol rate/polarisation (&quot;10729/22000/V&quot;).</extracomment>
        <translation>+ transpondedor %1 %2</translation>
    </message>
    <message>
        <source>- transponder %1 %2</source>
        <extracomment>%1 orbital position, %2 frequency/symbol rate/polarisation.</extracomment>
        <translation>- transpondedor %1 %2</translation>
    </message>
    <message>
        <source>~ %1 %2: frequency %3 -&gt; %4</source>
        <extracomment>%1 %2 the transponder as orbital position and frequency/polarisation (&quot;19.2E 11051/V&quot;); %3 the value before, %4 after (the same for the three below).</extracomment>
        <translation>~ %1 %2: frecuencia %3 -&gt; %4</translation>
    </message>
    <message>
        <source>~ %1 %2: symbol_rate %3 -&gt; %4</source>
        <translation>~ %1 %2: tasa de símbolos %3 -&gt; %4</translation>
    </message>
    <message>
        <source>~ %1 %2: fec %3 -&gt; %4</source>
        <translation>~ %1 %2: FEC %3 -&gt; %4</translation>
    </message>
    <message>
        <source>~ %1 %2: pilot %3 -&gt; %4</source>
        <translation>~ %1 %2: piloto %3 -&gt; %4</translation>
    </message>
    <message>
        <source>+ satellite %1 (%2)</source>
        <extracomment>%1 satellite name, %2 its orbital position.</extracomment>
        <translation>+ satélite %1 (%2)</translation>
    </message>
    <message>
        <source>- satellite %1 (%2)</source>
        <extracomment>%1 satellite name, %2 its orbital position.</extracomment>
        <translation>- satélite %1 (%2)</translation>
    </message>
    <message>
        <source>~ satellite %1 (%2): %3</source>
        <extracomment>%1 satellite name, %2 its orbital position, %3 what changed in it.</extracomment>
        <translation>~ satélite %1 (%2): %3</translation>
    </message>
    <message>
        <source>name &quot;%1&quot; -&gt; &quot;%2&quot;</source>
        <extracomment>What changed in a user list or satellite: its name, %1 before, %2 after.</extracomment>
        <translation>nombre «%1» -&gt; «%2»</translation>
    </message>
    <message>
        <source>TV part %1 -&gt; %2 entries</source>
        <extracomment>A user list&apos;s TV channels: %1 entries before, %2 after.</extracomment>
        <translation>entradas de la parte de TV: %1 -&gt; %2</translation>
    </message>
    <message>
        <source>radio part %1 -&gt; %2 entries</source>
        <extracomment>A user list&apos;s radio channels: %1 entries before, %2 after.</extracomment>
        <translation>entradas de la parte de radio: %1 -&gt; %2</translation>
    </message>
    <message>
        <source>LNB %1 %2 -&gt; %3 %4</source>
        <extracomment>A satellite&apos;s LNB: %1 type and %2 power before, %3 %4 after.</extracomment>
        <translation>LNB %1 %2 -&gt; %3 %4</translation>
    </message>
    <message>
        <source>22kHz %1 -&gt; %2</source>
        <extracomment>A satellite&apos;s 22 kHz tone: %1 before, %2 after.</extracomment>
        <translation>22 kHz %1 -&gt; %2</translation>
    </message>
    <message>
        <source>DiSEqC %1 %2 -&gt; %3 %4</source>
        <extracomment>A satellite&apos;s DiSEqC: %1 port and %2 DiSEqC 1.1 input before, %3 %4 after.</extracomment>
        <translation>DiSEqC %1 %2 -&gt; %3 %4</translation>
    </message>
    <message>
        <source>motor %1 -&gt; %2</source>
        <extracomment>A satellite&apos;s motor position number: %1 before, %2 after.</extracomment>
        <translation>posición del motor %1 -&gt; %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>Joins the items of a list: &quot;channels added: 3, channels moved: 5&quot;.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>No changes.</source>
        <translation>Sin cambios.</translation>
    </message>
</context>
<context>
    <name>DuplicatesDialog</name>
    <message>
        <source>none</source>
        <extracomment>In the User lists column: the copy is in no user list.</extracomment>
        <translation>ninguna</translation>
    </message>
</context>
<context>
    <name>FieldDialog</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>A button: closes the dialog without acting, as Cancel would.</extracomment>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>FileBrowser</name>
    <message>
        <source>Disk %1</source>
        <extracomment>%1 is the disk&apos;s number, for a partition with &quot;-&quot; and the partition&apos;s number (&quot;1-2&quot;).</extracomment>
        <translation>Disco %1</translation>
    </message>
    <message>
        <source>%1 Folder, %2 Files, %3</source>
        <extracomment>The line under a pane: %1 folders, %2 files, %3 the files&apos; total size.</extracomment>
        <translation>%1 carpetas, %2 archivos, %3</translation>
    </message>
    <message>
        <source>Free Space : %1</source>
        <extracomment>%1 is the free space of the pane&apos;s disk (&quot;1.5 GB&quot;).</extracomment>
        <translation>Espacio libre: %1</translation>
    </message>
    <message>
        <source>Free Space : unknown</source>
        <translation>Espacio libre: desconocido</translation>
    </message>
</context>
<context>
    <name>FindField</name>
    <message>
        <source>Find channel</source>
        <translation>Buscar canal</translation>
    </message>
    <message>
        <source>Clear find field</source>
        <translation>Borrar campo de búsqueda</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>Find as you type: %1 channels shown of %2 in the list.</extracomment>
        <translation>%1 de %2</translation>
    </message>
</context>
<context>
    <name>LanguageDialog</name>
    <message>
        <source>System default</source>
        <translation>Predeterminado del sistema</translation>
    </message>
    <message>
        <source>Language of the windows:</source>
        <translation>Idioma de la interfaz:</translation>
    </message>
</context>
<context>
    <name>MainWindowModel</name>
    <message>
        <source>SAT</source>
        <extracomment>Category: channels by satellite.</extracomment>
        <translation>SAT</translation>
    </message>
    <message>
        <source>User</source>
        <extracomment>Category: the user lists.</extracomment>
        <translation>Favoritos</translation>
    </message>
    <message>
        <source>A-Z</source>
        <extracomment>Category: channels by first letter.</extracomment>
        <translation>A-Z</translation>
    </message>
    <message>
        <source>FTA/CAS</source>
        <extracomment>Category: free-to-air channels and those of each conditional access system.</extracomment>
        <translation>FTA/CAS</translation>
    </message>
    <message>
        <source>SD/HD</source>
        <extracomment>Category: standard and high definition channels.</extracomment>
        <translation>SD/HD</translation>
    </message>
    <message>
        <source>New</source>
        <extracomment>Category: channels new since the receiver&apos;s last saved state.</extracomment>
        <translation>Nuevos</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todos</translation>
    </message>
    <message>
        <source>others</source>
        <extracomment>A-Z entry: names that start with no letter.</extracomment>
        <translation>otros</translation>
    </message>
    <message>
        <source>FTA</source>
        <extracomment>Free-to-air, the FTA/CAS category&apos;s first entry.</extracomment>
        <translation>FTA</translation>
    </message>
    <message>
        <source>SD</source>
        <extracomment>Standard and high definition.</extracomment>
        <translation>SD</translation>
    </message>
    <message>
        <source>HD</source>
        <translation>HD</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>Max. %1 %2!</source>
        <translation>¡Máximo %1 %2!</translation>
    </message>
    <message>
        <source>No channel name!</source>
        <translation>¡Sin nombre de canal!</translation>
    </message>
    <message>
        <source>Max. no. of characters</source>
        <translation>Número máximo de caracteres</translation>
    </message>
    <message>
        <source>Name already exists!</source>
        <translation>¡El nombre ya existe!</translation>
    </message>
    <message>
        <source>Service ID range</source>
        <translation>Rango de service ID</translation>
    </message>
    <message>
        <source>PMT PID range</source>
        <translation>Rango de PID PMT</translation>
    </message>
    <message>
        <source>Video PID range</source>
        <translation>Rango de PID de vídeo</translation>
    </message>
    <message>
        <source>Audio PID range</source>
        <translation>Rango de PID de audio</translation>
    </message>
    <message>
        <source>PCR PID range</source>
        <translation>Rango de PID PCR</translation>
    </message>
    <message>
        <source>Max. no. of transponders reached!</source>
        <translation>¡Se alcanzó el número máximo de transpondedores!</translation>
    </message>
    <message>
        <source>Limit</source>
        <translation>Límite</translation>
    </message>
    <message>
        <source>Add transponder.</source>
        <extracomment>Shown after a transponder was added: a result (&quot;Transponder added.&quot;), not an instruction.</extracomment>
        <translation>Transpondedor añadido.</translation>
    </message>
    <message>
        <source>Delete transponder and channels?</source>
        <translation>¿Eliminar el transpondedor y sus canales?</translation>
    </message>
    <message>
        <source>Max. no. of channels in a list reached!</source>
        <translation>¡Se alcanzó el número máximo de canales de la lista!</translation>
    </message>
    <message>
        <source>Add channel.</source>
        <extracomment>Shown after a channel was added: a result (&quot;Channel added.&quot;), not an instruction.</extracomment>
        <translation>Canal añadido.</translation>
    </message>
    <message>
        <source>Delete channel?</source>
        <translation>¿Eliminar el canal?</translation>
    </message>
    <message>
        <source>No satellite name!</source>
        <translation>¡Sin nombre de satélite!</translation>
    </message>
    <message>
        <source>Position range</source>
        <translation>Rango de posición</translation>
    </message>
    <message>
        <source>No LNB frequency!</source>
        <translation>¡Sin frecuencia de LNB!</translation>
    </message>
    <message>
        <source>LNB range</source>
        <translation>Rango de LNB</translation>
    </message>
    <message>
        <source>Invalid position no.</source>
        <translation>Número de posición no válido.</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Rango</translation>
    </message>
    <message>
        <source>Position already exists!</source>
        <translation>¡La posición ya existe!</translation>
    </message>
    <message>
        <source>Frequency range</source>
        <translation>Rango de frecuencia</translation>
    </message>
    <message>
        <source>Symbol rate range</source>
        <translation>Rango de tasa de símbolos</translation>
    </message>
    <message>
        <source>Select FEC!</source>
        <translation>¡Seleccione el FEC!</translation>
    </message>
    <message>
        <source>Select Polarization!</source>
        <translation>¡Seleccione la polarización!</translation>
    </message>
    <message>
        <source>Select Pilot!</source>
        <translation>¡Seleccione el piloto!</translation>
    </message>
    <message>
        <source>Transponder already exists!</source>
        <translation>¡El transpondedor ya existe!</translation>
    </message>
    <message>
        <source>Max.</source>
        <translation>Máx.</translation>
    </message>
    <message>
        <source>TV channels</source>
        <translation>canales de TV</translation>
    </message>
    <message>
        <source>Radio channels</source>
        <translation>canales de radio</translation>
    </message>
    <message>
        <source>Delete channels?</source>
        <translation>¿Eliminar los canales?</translation>
    </message>
    <message>
        <source>Wrong PIN!</source>
        <translation>¡PIN incorrecto!</translation>
    </message>
    <message>
        <source>Connection failed!</source>
        <translation>¡Error de conexión!</translation>
    </message>
    <message>
        <source>Server disconnected!</source>
        <translation>¡Servidor desconectado!</translation>
    </message>
    <message>
        <source>USB memory connect error!</source>
        <translation>¡Error al conectar la memoria USB!</translation>
    </message>
    <message>
        <source>File write error!</source>
        <translation>¡Error al escribir el archivo!</translation>
    </message>
    <message>
        <source>USB memory info error!</source>
        <translation>¡Error de información de la memoria USB!</translation>
    </message>
    <message>
        <source>Data error!</source>
        <translation>¡Error de datos!</translation>
    </message>
    <message>
        <source>USB memory free space error!</source>
        <translation>¡Error de espacio libre en la memoria USB!</translation>
    </message>
    <message>
        <source>Version not matching!</source>
        <translation>¡La versión no coincide!</translation>
    </message>
    <message>
        <source>Channel data do not exist!</source>
        <translation>¡No hay datos de canales!</translation>
    </message>
    <message>
        <source>File read error!</source>
        <translation>¡Error al leer el archivo!</translation>
    </message>
    <message>
        <source>Update STB first!</source>
        <translation>¡Actualice primero el STB!</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>¡Error!</translation>
    </message>
    <message>
        <source>Install VLC!</source>
        <translation>¡Instale VLC!</translation>
    </message>
    <message>
        <source>Exit program?</source>
        <translation>¿Salir del programa?</translation>
    </message>
    <message>
        <source>Update STB?</source>
        <translation>¿Actualizar el STB?</translation>
    </message>
    <message>
        <source>Update error!</source>
        <translation>¡Error de actualización!</translation>
    </message>
    <message>
        <source>Update STB</source>
        <extracomment>Shown after a successful update: a result (&quot;STB updated&quot;), not the menu command.</extracomment>
        <translation>STB actualizado</translation>
    </message>
    <message>
        <source>File open error!</source>
        <translation>¡Error al abrir el archivo!</translation>
    </message>
    <message>
        <source>Data exported!</source>
        <translation>¡Datos exportados!</translation>
    </message>
    <message>
        <source>Channel number range</source>
        <translation>Rango del número de canal</translation>
    </message>
    <message>
        <source>Insert new name.</source>
        <translation>Introduzca un nombre nuevo.</translation>
    </message>
    <message>
        <source>No usb memory connected!</source>
        <translation>¡No hay memoria USB conectada!</translation>
    </message>
    <message>
        <source>Select file!</source>
        <translation>¡Seleccione un archivo!</translation>
    </message>
    <message>
        <source>Disk full!</source>
        <translation>¡Disco lleno!</translation>
    </message>
    <message>
        <source>Cancel?</source>
        <translation>¿Cancelar?</translation>
    </message>
    <message>
        <source>Overwrite file?</source>
        <translation>¿Sobrescribir el archivo?</translation>
    </message>
    <message>
        <source>File not exist!</source>
        <translation>¡El archivo no existe!</translation>
    </message>
    <message>
        <source>File overwrite error!</source>
        <translation>¡Error al sobrescribir el archivo!</translation>
    </message>
    <message>
        <source>Send error!</source>
        <translation>¡Error de envío!</translation>
    </message>
    <message>
        <source>Recv error!</source>
        <translation>¡Error de recepción!</translation>
    </message>
    <message>
        <source>Delete directory and files?</source>
        <translation>¿Eliminar la carpeta y sus archivos?</translation>
    </message>
    <message>
        <source>Directory delete failed!</source>
        <translation>¡No se pudo eliminar la carpeta!</translation>
    </message>
    <message>
        <source>File delete failed!</source>
        <translation>¡No se pudo eliminar el archivo!</translation>
    </message>
    <message>
        <source>Character not supported!</source>
        <translation>¡Carácter no admitido!</translation>
    </message>
    <message>
        <source>XML error!</source>
        <translation>¡Error de XML!</translation>
    </message>
    <message>
        <source>No duplicates found.</source>
        <translation>No se encontraron duplicados.</translation>
    </message>
    <message>
        <source>Name not supported!</source>
        <translation>¡Nombre no admitido!</translation>
    </message>
    <message>
        <source>Names left out!</source>
        <translation>¡Nombres omitidos!</translation>
    </message>
    <message>
        <source>Free space unknown!</source>
        <translation>¡Espacio libre desconocido!</translation>
    </message>
    <message>
        <source>Files not copied!</source>
        <translation>¡Archivos no copiados!</translation>
    </message>
    <message>
        <source>Player not started!</source>
        <translation>¡No se inició el reproductor!</translation>
    </message>
    <message>
        <source>History not saved!</source>
        <translation>¡Historial no guardado!</translation>
    </message>
    <message>
        <source>Receiver differs!</source>
        <extracomment>After an update the receiver was read back: the data it holds differ from what was sent.</extracomment>
        <translation>¡Los datos del receptor son distintos!</translation>
    </message>
    <message>
        <source>%1 needed, %2 free</source>
        <extracomment>%1 is the size of the files to copy, %2 the free space on the other side (&quot;1.5 GB&quot;).</extracomment>
        <translation>%1 necesarios, %2 libres</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <extracomment>After a list of files: %1 more were not listed.</extracomment>
        <translation>y %1 más</translation>
    </message>
    <message>
        <source>Characters that cannot be sent: %1</source>
        <extracomment>%1 lists the characters of a file name, control characters as &quot;0x0A&quot;.</extracomment>
        <translation>Caracteres que no se pueden enviar: %1</translation>
    </message>
    <message>
        <source>%1 MB/s · %2 left</source>
        <extracomment>A copy&apos;s speed: %1 megabytes per second, %2 the time still needed (&quot;3:05&quot;, &quot;1:02:03&quot;).</extracomment>
        <translation>%1 MB/s · quedan %2</translation>
    </message>
    <message>
        <source>The receiver shows a line feed, tab or other control character of this name as &quot;?&quot;, so the file cannot be asked for by its name.</source>
        <translation>El receptor muestra como &quot;?&quot; los saltos de línea, tabulaciones y otros caracteres de control de este nombre, así que el archivo no se puede pedir por su nombre.</translation>
    </message>
    <message>
        <source>Copy anyway?</source>
        <translation>¿Copiar de todos modos?</translation>
    </message>
    <message>
        <source>%1 : %2</source>
        <extracomment>A message line &quot;label : value&quot;, with the colon as the language writes it after a label (&quot;%1: %2&quot; where no space goes before a colon).</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Max. no. of satellites reached!</source>
        <translation>¡Se alcanzó el número máximo de satélites!</translation>
    </message>
    <message>
        <source>Delete this history entry?</source>
        <translation>¿Eliminar esta entrada del historial?</translation>
    </message>
    <message>
        <source>%1, downloaded from %2</source>
        <extracomment>%1 is a date and time, %2 a receiver&apos;s address.</extracomment>
        <translation>%1, descargado de %2</translation>
    </message>
    <message>
        <source>%1, sent to %2</source>
        <extracomment>%1 is a date and time, %2 a receiver&apos;s address.</extracomment>
        <translation>%1, enviado a %2</translation>
    </message>
    <message>
        <source>%1, unsent changes of %2</source>
        <extracomment>%1 is a date and time, %2 a receiver&apos;s address or &quot;imported&quot;.</extracomment>
        <translation>%1, cambios no enviados de %2</translation>
    </message>
    <message>
        <source>It is the newest state downloaded from this receiver.</source>
        <translation>Es el estado más reciente descargado de este receptor.</translation>
    </message>
    <message>
        <source>It is the newest state sent to this receiver.</source>
        <translation>Es el estado más reciente enviado a este receptor.</translation>
    </message>
    <message>
        <source>Among them is the newest state downloaded from or sent to a receiver.</source>
        <translation>Entre ellas está el estado más reciente descargado de un receptor o enviado a él.</translation>
    </message>
    <message>
        <source>History entry changed!</source>
        <translation>¡La entrada del historial ha cambiado!</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were not copied:</source>
        <translation>
            <numerusform>%n archivo no se copió:</numerusform>
            <numerusform>%n archivos no se copiaron:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n name(s) of the listing cannot be files and were left out:</source>
        <translation>
            <numerusform>%n nombre del listado no puede ser un archivo y se omitió:</numerusform>
            <numerusform>%n nombres del listado no pueden ser archivos y se omitieron:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n byte(s) differ</source>
        <extracomment>After a checked update, per file of the receiver&apos;s database: %1 is the file&apos;s name.</extracomment>
        <translation>
            <numerusform>%1: %n byte distinto</numerusform>
            <numerusform>%1: %n bytes distintos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Delete %n history entries?</source>
        <extracomment>Asked before deleting several history entries (2 or more).</extracomment>
        <translation>
            <numerusform>¿Eliminar %n entrada del historial?</numerusform>
            <numerusform>¿Eliminar %n entradas del historial?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <comment>Translate this string to the string &apos;LTR&apos; in left-to-right languages or to &apos;RTL&apos; in right-to-left languages (such as Hebrew and Arabic) to get proper widget layout.</comment>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
</context>
<context>
    <name>ReceiverHistory</name>
    <message>
        <source>downloaded</source>
        <translation>descargado</translation>
    </message>
    <message>
        <source>sent</source>
        <translation>enviado</translation>
    </message>
    <message>
        <source>unsent</source>
        <translation>no enviado</translation>
    </message>
    <message>
        <source>unsent changes</source>
        <translation>cambios no enviados</translation>
    </message>
    <message>
        <source>satellites added or removed</source>
        <translation>satélites añadidos o quitados</translation>
    </message>
    <message>
        <source>no changes</source>
        <translation>sin cambios</translation>
    </message>
    <message>
        <source>damaged</source>
        <translation>dañado</translation>
    </message>
    <message>
        <source>not the size of a backup file</source>
        <translation>no tiene el tamaño de un archivo de copia de seguridad</translation>
    </message>
    <message>
        <source>not a backup file</source>
        <translation>no es un archivo de copia de seguridad</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>no se puede leer</translation>
    </message>
    <message>
        <source>differs in bytes only</source>
        <translation>solo difiere en bytes</translation>
    </message>
</context>
<context>
    <name>ReportWidgets</name>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>SatEditorIcons</name>
    <message>
        <source>TV</source>
        <translation>TV</translation>
    </message>
    <message>
        <source>radio</source>
        <translation>radio</translation>
    </message>
    <message>
        <source>HD</source>
        <translation>HD</translation>
    </message>
    <message>
        <source>scrambled</source>
        <translation>codificado</translation>
    </message>
    <message>
        <source>locked</source>
        <translation>bloqueado</translation>
    </message>
</context>
<context>
    <name>Size</name>
    <message>
        <source>%1 KB</source>
        <translation>%1 KB</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation>%1 GB</translation>
    </message>
    <message>
        <source>%1 TB</source>
        <translation>%1 TB</translation>
    </message>
    <message numerus="yes">
        <source>%n Byte</source>
        <extracomment>A size in bytes, in the plural form the count needs.</extracomment>
        <translation>
            <numerusform>%n byte</numerusform>
            <numerusform>%n bytes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TransponderImport</name>
    <message>
        <source>%1: not supported by this receiver</source>
        <extracomment>%1 is a modulation or a delivery system with its code rate, such as &quot;DVB-S2 8PSK 9/10&quot;.</extracomment>
        <translation>%1: no admitido por este receptor</translation>
    </message>
    <message>
        <source>no frequency</source>
        <translation>sin frecuencia</translation>
    </message>
    <message>
        <source>no symbol rate</source>
        <translation>sin tasa de símbolos</translation>
    </message>
    <message>
        <source>no polarization</source>
        <translation>sin polarización</translation>
    </message>
    <message>
        <source>a value that is not a number</source>
        <translation>un valor que no es un número</translation>
    </message>
    <message>
        <source>polarization %1: not a known polarization</source>
        <translation>polarización %1: polarización desconocida</translation>
    </message>
    <message>
        <source>system %1: not supported by this receiver</source>
        <translation>sistema %1: no admitido por este receptor</translation>
    </message>
    <message>
        <source>modulation %1: not a known modulation</source>
        <translation>modulación %1: modulación desconocida</translation>
    </message>
    <message>
        <source>DVB-S2 with FEC auto: not supported by this receiver</source>
        <translation>DVB-S2 con FEC auto: no admitido por este receptor</translation>
    </message>
    <message>
        <source>fec_inner %1: not a known FEC</source>
        <translation>fec_inner %1: FEC desconocido</translation>
    </message>
    <message>
        <source>frequency %1 MHz: below 1000</source>
        <translation>frecuencia %1 MHz: menor que 1000</translation>
    </message>
    <message>
        <source>frequency %1 MHz: above 65535</source>
        <translation>frecuencia %1 MHz: mayor que 65535</translation>
    </message>
    <message>
        <source>symbol rate %1 kS/s: below 1000</source>
        <translation>tasa de símbolos %1 kS/s: menor que 1000</translation>
    </message>
    <message>
        <source>symbol rate %1 kS/s: above 65535</source>
        <translation>tasa de símbolos %1 kS/s: mayor que 65535</translation>
    </message>
    <message>
        <source>not receivable with this LNB</source>
        <translation>no se puede recibir con este LNB</translation>
    </message>
    <message>
        <source>repeats an earlier transponder of the file</source>
        <translation>repite un transpondedor anterior del archivo</translation>
    </message>
    <message>
        <source>no room</source>
        <translation>sin espacio</translation>
    </message>
    <message>
        <source>left out: changes only</source>
        <translation>omitido: solo cambios</translation>
    </message>
</context>
<context>
    <name>UpdateCheck</name>
    <message>
        <source>Receiver verified</source>
        <translation>Receptor verificado</translation>
    </message>
    <message>
        <source>Could not verify</source>
        <translation>No se pudo verificar</translation>
    </message>
</context>
<context>
    <name>tt::AddChannelsDialog</name>
    <message>
        <source>Channels of %1 that the list shown lacks:</source>
        <extracomment>%1 names the backup file or the history entry.</extracomment>
        <translation>Canales de %1 que faltan en la lista mostrada:</translation>
    </message>
    <message>
        <source>Missing:</source>
        <extracomment>Counts above the list: channels missing, ticked, and how many of the ticked fit.</extracomment>
        <translation>Faltan:</translation>
    </message>
    <message>
        <source>Ticked:</source>
        <translation>Marcados:</translation>
    </message>
    <message>
        <source>Fit:</source>
        <translation>Caben:</translation>
    </message>
    <message>
        <source>&amp;Find:</source>
        <translation>&amp;Buscar:</translation>
    </message>
    <message>
        <source>Name, satellite or transponder</source>
        <translation>Nombre, satélite o transpondedor</translation>
    </message>
    <message>
        <source>Tick &amp;all</source>
        <translation>Marcar &amp;todos</translation>
    </message>
    <message>
        <source>Tick &amp;none</source>
        <translation>Marcar &amp;ninguno</translation>
    </message>
    <message>
        <source>Missing channels</source>
        <translation>Canales que faltan</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Canal</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Satélite</translation>
    </message>
    <message>
        <source>Transponder</source>
        <translation>Transpondedor</translation>
    </message>
    <message>
        <source>User lists</source>
        <translation>Listas de favoritos</translation>
    </message>
    <message>
        <source>Cannot be added</source>
        <translation>No se puede añadir</translation>
    </message>
    <message>
        <source>Also put them in their &amp;user lists</source>
        <translation>Ponerlos también en sus &amp;listas de favoritos</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Radio</source>
        <translation>Radio</translation>
    </message>
    <message>
        <source>TV</source>
        <translation>TV</translation>
    </message>
</context>
<context>
    <name>tt::ApplyOrderDialog</name>
    <message>
        <source>matched by service:</source>
        <translation>asociados por service ID:</translation>
    </message>
    <message>
        <source>matched by name:</source>
        <translation>asociados por nombre:</translation>
    </message>
    <message>
        <source>not in the reference:</source>
        <translation>no están en la referencia:</translation>
    </message>
    <message>
        <source>reference channels not found:</source>
        <translation>canales de referencia no encontrados:</translation>
    </message>
    <message>
        <source>The channel list matched against %1:</source>
        <extracomment>%1 is the backup&apos;s file name.</extracomment>
        <translation>Lista de canales comparada con %1:</translation>
    </message>
    <message>
        <source>&amp;Not in the reference (they go to the end):</source>
        <translation>&amp;No están en la referencia (van al final):</translation>
    </message>
    <message>
        <source>Reference channels not &amp;found:</source>
        <translation>Canales de referencia no &amp;encontrados:</translation>
    </message>
    <message>
        <source>Also take the user lists and their names</source>
        <translation>Tomar también las listas de favoritos y sus nombres</translation>
    </message>
</context>
<context>
    <name>tt::BusyWindow</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>tt::ChangesDialog</name>
    <message>
        <source>Changes</source>
        <translation>Cambios</translation>
    </message>
</context>
<context>
    <name>tt::ChangesQuestion</name>
    <message>
        <source>Changes</source>
        <translation>Cambios</translation>
    </message>
    <message>
        <source>Hide changes</source>
        <translation>Ocultar cambios</translation>
    </message>
    <message>
        <source>Show changes</source>
        <translation>Mostrar cambios</translation>
    </message>
</context>
<context>
    <name>tt::ChannelDialog</name>
    <message>
        <source>Add Channel</source>
        <translation>Añadir canal</translation>
    </message>
    <message>
        <source>Edit Channel Info</source>
        <translation>Editar datos del canal</translation>
    </message>
    <message>
        <source>Channel name :</source>
        <translation>Nombre del canal:</translation>
    </message>
    <message>
        <source>Channel type :</source>
        <translation>Tipo de canal:</translation>
    </message>
    <message>
        <source>Service ID :</source>
        <translation>Service ID:</translation>
    </message>
    <message>
        <source>PMT PID :</source>
        <extracomment>PID: the packet identifier of the program map table.</extracomment>
        <translation>PID PMT:</translation>
    </message>
    <message>
        <source>Video PID :</source>
        <translation>PID de vídeo:</translation>
    </message>
    <message>
        <source>Audio PID :</source>
        <translation>PID de audio:</translation>
    </message>
    <message>
        <source>PCR PID :</source>
        <extracomment>PID: the packet identifier of the programme clock reference.</extracomment>
        <translation>PID PCR:</translation>
    </message>
    <message>
        <source>Lock :</source>
        <extracomment>A noun: whether the channel is locked behind the PIN.</extracomment>
        <translation>Bloqueo:</translation>
    </message>
    <message>
        <source>Add</source>
        <extracomment>A button: adds what the dialog holds and closes it.</extracomment>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>save</source>
        <extracomment>A button: stores the values and closes the dialog.</extracomment>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>exit</source>
        <extracomment>A button: closes the dialog without storing.</extracomment>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>tt::ChannelNumberDialog</name>
    <message>
        <source>channel number display</source>
        <translation>Visualización del número de canal</translation>
    </message>
    <message>
        <source>channel number display : </source>
        <translation>Visualización del número de canal: </translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>A button: closes the dialog without acting, as Cancel or Close would.</extracomment>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>tt::ConnectDialog</name>
    <message>
        <source>Connect</source>
        <comment>title</comment>
        <extracomment>Window title of the dialog that asks for the receiver&apos;s address.</extracomment>
        <translation>Conectar</translation>
    </message>
    <message>
        <source>IP Address :</source>
        <translation>Dirección IP:</translation>
    </message>
    <message>
        <source>Connect</source>
        <comment>button</comment>
        <extracomment>Button: connect to the receiver.</extracomment>
        <translation>Conectar</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>A button: closes the dialog without acting, as Cancel or Close would.</extracomment>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>tt::DeleteDirectoryWindow</name>
    <message>
        <source>Delete directory...</source>
        <translation>Eliminar carpeta...</translation>
    </message>
    <message>
        <source>Deleting...</source>
        <translation>Eliminando...</translation>
    </message>
</context>
<context>
    <name>tt::DiskSelectDialog</name>
    <message>
        <source>Disk</source>
        <comment>column</comment>
        <extracomment>Column title of the disks&apos; names.</extracomment>
        <translation>Disco</translation>
    </message>
    <message>
        <source>Size</source>
        <comment>column</comment>
        <extracomment>Column title of the disks&apos; sizes.</extracomment>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Select Disk</source>
        <translation>Seleccionar disco</translation>
    </message>
    <message>
        <source>Disks</source>
        <translation>Discos</translation>
    </message>
    <message>
        <source>Select</source>
        <extracomment>Button: mounts the selected disk.</extracomment>
        <translation>Seleccionar</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>Button: closes the window without choosing a disk.</extracomment>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>tt::DuplicatesDialog</name>
    <message>
        <source>Duplicate channels</source>
        <translation>Canales duplicados</translation>
    </message>
    <message>
        <source>Channel (satellite, transponder, service id)</source>
        <translation>Canal (satélite, transpondedor, service ID)</translation>
    </message>
    <message>
        <source>Number</source>
        <comment>column</comment>
        <extracomment>The channel&apos;s number in the list.</extracomment>
        <translation>Número</translation>
    </message>
    <message>
        <source>User lists</source>
        <translation>Listas de favoritos</translation>
    </message>
    <message>
        <source>Delete duplicates</source>
        <translation>Eliminar duplicados</translation>
    </message>
    <message>
        <source>%1; %2, the copy ticked in each group kept:</source>
        <extracomment>The heading of the duplicates: %1 how many channels have copies (&quot;3 channels with duplicates&quot;), %2 how many copies would go (&quot;4 copies would be deleted&quot;).</extracomment>
        <translation>%1; %2 y se conservaría la marcada en cada grupo:</translation>
    </message>
    <message numerus="yes">
        <source>%n channel(s) with duplicates</source>
        <translation>
            <numerusform>%n canal con duplicados</numerusform>
            <numerusform>%n canales con duplicados</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n copy(ies) would be deleted</source>
        <translation>
            <numerusform>se eliminaría %n copia</numerusform>
            <numerusform>se eliminarían %n copias</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tt::FileBrowserWindow</name>
    <message>
        <source>folder</source>
        <extracomment>What a screen reader says of the folder image in a row of the file browser.</extracomment>
        <translation>carpeta</translation>
    </message>
    <message>
        <source>File</source>
        <comment>column</comment>
        <extracomment>Column title of the files&apos; names.</extracomment>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Size</source>
        <comment>column</comment>
        <extracomment>Column title of the files&apos; sizes.</extracomment>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>%1 is a disk&apos;s label (&quot;Disk 1-2&quot;), %2 its size (&quot;64 MB&quot;).</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>File Browser</source>
        <translation>Explorador de archivos</translation>
    </message>
    <message>
        <source>PC</source>
        <extracomment>The button that chooses the folder on the PC shown in the left pane.</extracomment>
        <translation>PC</translation>
    </message>
    <message>
        <source>Choose the PC folder</source>
        <translation>Elegir la carpeta del PC</translation>
    </message>
    <message>
        <source>Choose PC folder</source>
        <translation>Elegir carpeta del PC</translation>
    </message>
    <message>
        <source>PC folder</source>
        <translation>Carpeta del PC</translation>
    </message>
    <message>
        <source>STB folder</source>
        <extracomment>STB: the satellite receiver.</extracomment>
        <translation>Carpeta del STB</translation>
    </message>
    <message>
        <source>Receiver disk</source>
        <translation>Disco del receptor</translation>
    </message>
    <message>
        <source>&lt;&lt;</source>
        <extracomment>Arrow button: copies from the STB&apos;s pane to the PC&apos;s pane (left of it in English). Keep the arrows as they are: right to left shows them mirrored, pointing at the mirrored pane.</extracomment>
        <translation>&lt;&lt;</translation>
    </message>
    <message>
        <source>&gt;&gt;</source>
        <extracomment>Arrow button: copies from the PC&apos;s pane to the STB&apos;s pane (right of it in English). Keep the arrows as they are: right to left shows them mirrored, pointing at the mirrored pane.</extracomment>
        <translation>&gt;&gt;</translation>
    </message>
    <message>
        <source>Copy the selected rows from the STB to the PC</source>
        <translation>Copiar las filas seleccionadas del STB al PC</translation>
    </message>
    <message>
        <source>Copy the selected rows from the PC to the STB</source>
        <translation>Copiar las filas seleccionadas del PC al STB</translation>
    </message>
    <message>
        <source>Copy to PC</source>
        <translation>Copiar al PC</translation>
    </message>
    <message>
        <source>Copy to STB</source>
        <translation>Copiar al STB</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Refrescar</translation>
    </message>
    <message>
        <source>List both folders again (F5)</source>
        <translation>Volver a leer ambas carpetas (F5)</translation>
    </message>
    <message>
        <source>Playing %1…</source>
        <extracomment>%1 is the name of the file being played.</extracomment>
        <translation>Reproduciendo %1…</translation>
    </message>
    <message>
        <source>Playing… (the receiver is busy)</source>
        <translation>Reproduciendo… (el receptor está ocupado)</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>Seleccionar carpeta</translation>
    </message>
    <message>
        <source>New name:</source>
        <translation>Nombre nuevo:</translation>
    </message>
    <message>
        <source>Folder name:</source>
        <translation>Nombre de la carpeta:</translation>
    </message>
    <message>
        <source>New folder</source>
        <comment>name of a new folder</comment>
        <extracomment>The name a new folder is offered with.</extracomment>
        <translation>Nueva carpeta</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <comment>pane summary</comment>
        <extracomment>The line under a pane: %1 the folders, %2 the files, %3 their total size.</extracomment>
        <translation>%1, %2, %3</translation>
    </message>
    <message numerus="yes">
        <source>%n Folder</source>
        <comment>pane summary</comment>
        <translation>
            <numerusform>%n carpeta</numerusform>
            <numerusform>%n carpetas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Files</source>
        <comment>pane summary</comment>
        <translation>
            <numerusform>%n archivo</numerusform>
            <numerusform>%n archivos</numerusform>
        </translation>
    </message>
    <message>
        <source>file</source>
        <extracomment>What a screen reader says of a file&apos;s row in its first column.</extracomment>
        <translation>archivo</translation>
    </message>
    <message>
        <source>Kind</source>
        <comment>column</comment>
        <extracomment>Column title of the images that tell folders from files (narrow: keep it short).</extracomment>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Date</source>
        <comment>column</comment>
        <extracomment>Column title of the files&apos; dates of last change.</extracomment>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Copy to &amp;STB</source>
        <extracomment>Popup entry; the letter after &amp; is underlined and chooses it.</extracomment>
        <translation>Copiar al &amp;STB</translation>
    </message>
    <message>
        <source>Copy to &amp;PC</source>
        <extracomment>Popup entry; the letter after &amp; is underlined and chooses it.</extracomment>
        <translation>Copiar al &amp;PC</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <extracomment>Popup entry: deletes the selected rows; the letter after &amp; chooses it.</extracomment>
        <translation>&amp;Eliminar</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <extracomment>Popup entry: renames the selected row; the letter after &amp; chooses it.</extracomment>
        <translation>&amp;Renombrar</translation>
    </message>
    <message>
        <source>P&amp;lay</source>
        <extracomment>Popup entry: plays the selected recording with the player; the letter after &amp; chooses it.</extracomment>
        <translation>Reprod&amp;ucir</translation>
    </message>
    <message>
        <source>&amp;New folder</source>
        <comment>popup entry</comment>
        <extracomment>Popup entry: makes a folder; the letter after &amp; chooses it.</extracomment>
        <translation>&amp;Nueva carpeta</translation>
    </message>
    <message>
        <source>PC files, %1</source>
        <extracomment>A screen reader&apos;s name of the left pane: %1 is the PC folder it shows.</extracomment>
        <translation>Archivos del PC, %1</translation>
    </message>
    <message>
        <source>STB files, %1</source>
        <extracomment>A screen reader&apos;s name of the right pane: %1 is the STB folder it shows (&quot;/Movies&quot;).</extracomment>
        <translation>Archivos del STB, %1</translation>
    </message>
    <message>
        <source>Copying to PC</source>
        <extracomment>The progress window&apos;s name, for a screen reader.</extracomment>
        <translation>Copiando al PC</translation>
    </message>
    <message>
        <source>Copying to STB</source>
        <extracomment>The progress window&apos;s name, for a screen reader.</extracomment>
        <translation>Copiando al STB</translation>
    </message>
    <message>
        <source>Deleting</source>
        <extracomment>The busy window&apos;s name while rows are deleted on the STB, for a screen reader.</extracomment>
        <translation>Eliminando</translation>
    </message>
    <message>
        <source>Delete file %1?</source>
        <extracomment>The delete question for one file; %1 is its name in quotes.</extracomment>
        <translation>¿Eliminar el archivo %1?</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s)</source>
        <comment>delete question</comment>
        <extracomment>Part of a delete question: how many files (&quot;3 files&quot;).</extracomment>
        <translation>
            <numerusform>%n archivo</numerusform>
            <numerusform>%n archivos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n folder(s)</source>
        <comment>delete question</comment>
        <extracomment>Part of a delete question: how many folders (&quot;1 folder&quot;).</extracomment>
        <translation>
            <numerusform>%n carpeta</numerusform>
            <numerusform>%n carpetas</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete %1?</source>
        <extracomment>The delete question for files only; %1 is how many (&quot;3 files&quot;).</extracomment>
        <translation>¿Eliminar %1?</translation>
    </message>
    <message>
        <source>Delete %1 and %2?</source>
        <extracomment>The delete question for files and folders: %1 how many files, %2 how many folders.</extracomment>
        <translation>¿Eliminar %1 y %2?</translation>
    </message>
    <message>
        <source>Rename</source>
        <comment>dialog title</comment>
        <extracomment>Title of the question for a row&apos;s new name.</extracomment>
        <translation>Renombrar</translation>
    </message>
    <message>
        <source>New folder</source>
        <comment>dialog title</comment>
        <extracomment>Title of the question for a new folder&apos;s name.</extracomment>
        <translation>Nueva carpeta</translation>
    </message>
</context>
<context>
    <name>tt::HistoryDialog</name>
    <message>
        <source>States of the receivers, newest first:</source>
        <translation>Estados de los receptores, del más reciente al más antiguo:</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historial</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Fecha y hora</translation>
    </message>
    <message>
        <source>Receiver</source>
        <translation>Receptor</translation>
    </message>
    <message>
        <source>What</source>
        <extracomment>What a saved state is: downloaded, sent or unsent changes.</extracomment>
        <translation>Operación</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Canales</translation>
    </message>
    <message>
        <source>Transponders</source>
        <translation>Transpondedores</translation>
    </message>
    <message>
        <source>Changes from the entry before</source>
        <translation>Cambios respecto a la entrada anterior</translation>
    </message>
    <message>
        <source>Compare with current</source>
        <translation>Comparar con el estado actual</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Exportar…</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Add channels from this entry…</source>
        <translation>Añadir canales de esta entrada…</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 &quot;differs in bytes only&quot;, %2 the files that differ (&quot;chdata.dat&quot;).</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n byte(s))</source>
        <extracomment>A damaged history entry: %1 why, then its size in bytes.</extracomment>
        <translation>
            <numerusform>%1 (%n byte)</numerusform>
            <numerusform>%1 (%n bytes)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tt::Ipv4Edit</name>
    <message>
        <source>Address part %1 of 4</source>
        <extracomment>%1 is the part&apos;s place in the address (1 to 4).</extracomment>
        <translation>Parte %1 de 4 de la dirección</translation>
    </message>
</context>
<context>
    <name>tt::MainWindow</name>
    <message>
        <source>TV Channels</source>
        <translation>Canales de TV</translation>
    </message>
    <message>
        <source>Radio Channels</source>
        <translation>Canales de radio</translation>
    </message>
    <message>
        <source>&amp;connect to STB</source>
        <translation>&amp;Conectar al STB</translation>
    </message>
    <message>
        <source>&amp;update STB</source>
        <translation>Act&amp;ualizar STB</translation>
    </message>
    <message>
        <source>&amp;export data</source>
        <translation>E&amp;xportar datos</translation>
    </message>
    <message>
        <source>&amp;import data</source>
        <translation>&amp;Importar datos</translation>
    </message>
    <message>
        <source>&amp;apply order from backup…</source>
        <translation>&amp;Aplicar orden desde copia de seguridad…</translation>
    </message>
    <message>
        <source>c&amp;ompare with backup…</source>
        <translation>C&amp;omparar con copia de seguridad…</translation>
    </message>
    <message>
        <source>Histor&amp;y…</source>
        <translation>&amp;Historial…</translation>
    </message>
    <message>
        <source>update &amp;transponders from satellites.xml…</source>
        <translation>Actualizar &amp;transpondedores desde satellites.xml…</translation>
    </message>
    <message>
        <source>export &amp;satellites.xml…</source>
        <translation>Exportar &amp;satellites.xml…</translation>
    </message>
    <message>
        <source>&amp;print channel list…</source>
        <translation>Im&amp;primir lista de canales…</translation>
    </message>
    <message>
        <source>export c&amp;hannel list…</source>
        <translation>Exportar &amp;lista de canales…</translation>
    </message>
    <message>
        <source>e&amp;xit</source>
        <translation>Sali&amp;r</translation>
    </message>
    <message>
        <source>edit user &amp;lists</source>
        <translation>Editar &amp;listas de favoritos</translation>
    </message>
    <message>
        <source>edit &amp;sat lists</source>
        <translation>Editar listas de &amp;satélites</translation>
    </message>
    <message>
        <source>&amp;Find duplicates…</source>
        <translation>&amp;Buscar duplicados…</translation>
    </message>
    <message>
        <source>file &amp;browser</source>
        <translation>&amp;Explorador de archivos</translation>
    </message>
    <message>
        <source>channel &amp;number display</source>
        <translation>Visualización del &amp;número de canal</translation>
    </message>
    <message>
        <source>&amp;Character set…</source>
        <translation>&amp;Juego de caracteres…</translation>
    </message>
    <message>
        <source>Lan&amp;guage…</source>
        <translation>&amp;Idioma…</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>&amp;Undo move</source>
        <translation>&amp;Deshacer movimiento</translation>
    </message>
    <message>
        <source>&amp;Undo delete</source>
        <translation>&amp;Deshacer eliminación</translation>
    </message>
    <message>
        <source>&amp;Undo edit</source>
        <translation>&amp;Deshacer edición</translation>
    </message>
    <message>
        <source>&amp;Undo import</source>
        <translation>&amp;Deshacer importación</translation>
    </message>
    <message>
        <source>&amp;Undo download</source>
        <translation>&amp;Deshacer descarga</translation>
    </message>
    <message>
        <source>&amp;Undo apply order</source>
        <translation>&amp;Deshacer aplicación del orden</translation>
    </message>
    <message>
        <source>&amp;Undo update transponders</source>
        <translation>&amp;Deshacer actualización de transpondedores</translation>
    </message>
    <message>
        <source>&amp;Undo delete duplicates</source>
        <translation>&amp;Deshacer eliminación de duplicados</translation>
    </message>
    <message>
        <source>&amp;Undo restore</source>
        <translation>&amp;Deshacer restauración</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <source>&amp;Redo move</source>
        <translation>&amp;Rehacer movimiento</translation>
    </message>
    <message>
        <source>&amp;Redo delete</source>
        <translation>&amp;Rehacer eliminación</translation>
    </message>
    <message>
        <source>&amp;Redo edit</source>
        <translation>&amp;Rehacer edición</translation>
    </message>
    <message>
        <source>&amp;Redo import</source>
        <translation>&amp;Rehacer importación</translation>
    </message>
    <message>
        <source>&amp;Redo download</source>
        <translation>&amp;Rehacer descarga</translation>
    </message>
    <message>
        <source>&amp;Redo apply order</source>
        <translation>&amp;Rehacer aplicación del orden</translation>
    </message>
    <message>
        <source>&amp;Redo update transponders</source>
        <translation>&amp;Rehacer actualización de transpondedores</translation>
    </message>
    <message>
        <source>&amp;Redo delete duplicates</source>
        <translation>&amp;Rehacer eliminación de duplicados</translation>
    </message>
    <message>
        <source>&amp;Redo restore</source>
        <translation>&amp;Rehacer restauración</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Categorías</translation>
    </message>
    <message>
        <source>Lists</source>
        <translation>Listas</translation>
    </message>
    <message>
        <source>How the channels are grouped: SAT, User, A-Z, FTA/CAS and, for TV, SD/HD. The chosen group fills Lists.</source>
        <translation>Cómo se agrupan los canales: SAT, Favoritos, A-Z, FTA/CAS y, para TV, SD/HD. El grupo elegido llena Listas.</translation>
    </message>
    <message>
        <source>The entries of the chosen group, such as its satellites or user lists. The chosen entry fills Channels.</source>
        <translation>Las entradas del grupo elegido, como sus satélites o listas de favoritos. La entrada elegida llena Canales.</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Canales</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>Character set of names without a selector:</source>
        <translation>Juego de caracteres de los nombres sin selector:</translation>
    </message>
    <message>
        <source>User %1</source>
        <extracomment>An unnamed user list; %1 is its number (1 to 10).</extracomment>
        <translation>Favoritos %1</translation>
    </message>
    <message>
        <source>print channel list</source>
        <translation>Imprimir lista de canales</translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <extracomment>The printed channel list&apos;s title: %1 is the category (SAT, User, ...), %2 the entry.</extracomment>
        <translation>%1 - %2</translation>
    </message>
    <message>
        <source>Changes from %1 to the list shown:</source>
        <extracomment>%1 is the backup&apos;s file name.</extracomment>
        <translation>Cambios de %1 a la lista mostrada:</translation>
    </message>
    <message>
        <source>Changes from %1 %2 (%3) to the list shown:</source>
        <extracomment>%1 is the receiver&apos;s address, %2 the date and time of the saved state, %3 what it was (downloaded, sent, unsent changes).</extracomment>
        <translation>Cambios de %1 %2 (%3) a la lista mostrada:</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historial</translation>
    </message>
    <message>
        <source>A&amp;dd channels from backup…</source>
        <translation>Aña&amp;dir canales desde copia de seguridad…</translation>
    </message>
    <message>
        <source>&amp;Undo add channels</source>
        <translation>&amp;Deshacer adición de canales</translation>
    </message>
    <message>
        <source>&amp;Redo add channels</source>
        <translation>&amp;Rehacer adición de canales</translation>
    </message>
</context>
<context>
    <name>tt::OverwriteDialog</name>
    <message>
        <source>Overwrite</source>
        <extracomment>Window title of the question whether an existing file is replaced by the copy.</extracomment>
        <translation>Sobrescribir</translation>
    </message>
    <message>
        <source>Overwrite?</source>
        <translation>¿Sobrescribir?</translation>
    </message>
    <message>
        <source>All overwrite</source>
        <extracomment>Choice: every further existing file is overwritten without asking.</extracomment>
        <translation>Sobrescribir todos</translation>
    </message>
    <message>
        <source>All skip</source>
        <extracomment>Choice: every further existing file is skipped without asking.</extracomment>
        <translation>Omitir todos</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>tt::PinDialog</name>
    <message>
        <source>Enter PIN</source>
        <translation>Introducir PIN</translation>
    </message>
    <message>
        <source>PIN</source>
        <extracomment>The receiver&apos;s personal identification number.</extracomment>
        <translation>PIN</translation>
    </message>
</context>
<context>
    <name>tt::ProgressWindow</name>
    <message>
        <source>File :</source>
        <extracomment>The bar of the file being copied.</extracomment>
        <translation>Archivo:</translation>
    </message>
    <message>
        <source>Total :</source>
        <extracomment>The bar of the whole copy run.</extracomment>
        <translation>Total:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>tt::RenameDialog</name>
    <message>
        <source>Rename</source>
        <extracomment>The title of the dialog that renames a user list.</extracomment>
        <translation>Renombrar</translation>
    </message>
    <message>
        <source>List name</source>
        <translation>Nombre de la lista</translation>
    </message>
</context>
<context>
    <name>tt::SatListEditor</name>
    <message>
        <source>edit sat lists</source>
        <translation>Editar listas de satélites</translation>
    </message>
    <message>
        <source>Edit Transponder</source>
        <translation>Editar transpondedor</translation>
    </message>
    <message>
        <source>Add Transponder</source>
        <translation>Añadir transpondedor</translation>
    </message>
    <message>
        <source>Delete Transponder</source>
        <translation>Eliminar transpondedor</translation>
    </message>
    <message>
        <source>Update transponders…</source>
        <extracomment>Merges a satellites.xml file into the satellite&apos;s transponders.</extracomment>
        <translation>Actualizar transpondedores…</translation>
    </message>
    <message>
        <source>Edit Channel</source>
        <translation>Editar canal</translation>
    </message>
    <message>
        <source>Add Channel</source>
        <translation>Añadir canal</translation>
    </message>
    <message>
        <source>Delete Channel</source>
        <translation>Eliminar canal</translation>
    </message>
    <message>
        <source>Satellite :</source>
        <extracomment>Above the list of satellites; the count follows.</extracomment>
        <translation>Satélites:</translation>
    </message>
    <message>
        <source>Transponder :</source>
        <extracomment>Above the list of transponders; the count follows.</extracomment>
        <translation>Transpondedores:</translation>
    </message>
    <message>
        <source>Channel :</source>
        <extracomment>Above the list of channels; the count follows.</extracomment>
        <translation>Canales:</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Canal</translation>
    </message>
    <message>
        <source>TV or radio</source>
        <translation>TV o radio</translation>
    </message>
    <message>
        <source>HD</source>
        <translation>HD</translation>
    </message>
    <message>
        <source>Scrambled</source>
        <translation>Codificado</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>Bloqueado</translation>
    </message>
    <message>
        <source>Transponder List</source>
        <extracomment>The title of the dialog that chooses a satellites.xml file.</extracomment>
        <translation>Lista de transpondedores</translation>
    </message>
</context>
<context>
    <name>tt::SatelliteDialog</name>
    <message>
        <source>Edit Satellite Info</source>
        <translation>Editar datos del satélite</translation>
    </message>
    <message>
        <source>Satellite Name :</source>
        <translation>Nombre del satélite:</translation>
    </message>
    <message>
        <source>Position :</source>
        <extracomment>The satellite&apos;s orbital position, in degrees East or West.</extracomment>
        <translation>Posición:</translation>
    </message>
    <message>
        <source>LNB :</source>
        <translation>LNB:</translation>
    </message>
    <message>
        <source>22 KHz :</source>
        <extracomment>The 22 kHz tone the receiver sends to the LNB.</extracomment>
        <translation>22 kHz:</translation>
    </message>
    <message>
        <source>DiSEqC :</source>
        <translation>DiSEqC:</translation>
    </message>
    <message>
        <source>DiSEqC 1.1 :</source>
        <translation>DiSEqC 1.1:</translation>
    </message>
    <message>
        <source>LNB power :</source>
        <translation>Alimentación LNB:</translation>
    </message>
    <message>
        <source>Satelite position :</source>
        <extracomment>The position number stored in a DiSEqC motor (1 to 47).</extracomment>
        <translation>Posición del motor:</translation>
    </message>
    <message>
        <source>E</source>
        <extracomment>Short for East, after the orbital position.</extracomment>
        <translation>E</translation>
    </message>
    <message>
        <source>W</source>
        <extracomment>Short for West, after the orbital position.</extracomment>
        <translation>O</translation>
    </message>
    <message>
        <source>Hemisphere</source>
        <translation>Hemisferio</translation>
    </message>
    <message>
        <source>save</source>
        <extracomment>A button: stores the values and closes the dialog.</extracomment>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>exit</source>
        <extracomment>A button: closes the dialog without storing.</extracomment>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>tt::TransponderDialog</name>
    <message>
        <source>Add Transponder</source>
        <translation>Añadir transpondedor</translation>
    </message>
    <message>
        <source>Edit Transponder Info</source>
        <translation>Editar datos del transpondedor</translation>
    </message>
    <message>
        <source>Frequency :</source>
        <extracomment>In MHz.</extracomment>
        <translation>Frecuencia:</translation>
    </message>
    <message>
        <source>Symbol Rate :</source>
        <extracomment>In kS/s.</extracomment>
        <translation>Tasa de símbolos:</translation>
    </message>
    <message>
        <source>FEC :</source>
        <extracomment>Forward error correction: the delivery system and the code rate.</extracomment>
        <translation>FEC:</translation>
    </message>
    <message>
        <source>Polar :</source>
        <extracomment>Short for polarisation.</extracomment>
        <translation>Polarización:</translation>
    </message>
    <message>
        <source>Pilot :</source>
        <extracomment>The DVB-S2 pilot symbols.</extracomment>
        <translation>Piloto:</translation>
    </message>
    <message>
        <source>Delivery system</source>
        <translation>Sistema de transmisión</translation>
    </message>
    <message>
        <source>Add</source>
        <extracomment>A button: adds what the dialog holds and closes it.</extracomment>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>save</source>
        <extracomment>A button: stores the values and closes the dialog.</extracomment>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>exit</source>
        <extracomment>A button: closes the dialog without storing.</extracomment>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>tt::TransponderImportDialog</name>
    <message>
        <source>satellites matched:</source>
        <translation>satélites asociados:</translation>
    </message>
    <message>
        <source>satellites not in the database:</source>
        <translation>satélites que no están en la base de datos:</translation>
    </message>
    <message>
        <source>transponders added:</source>
        <translation>transpondedores añadidos:</translation>
    </message>
    <message>
        <source>transponders changed:</source>
        <translation>transpondedores modificados:</translation>
    </message>
    <message>
        <source>transponders unchanged:</source>
        <translation>transpondedores sin cambios:</translation>
    </message>
    <message>
        <source>transponders not in the file:</source>
        <translation>transpondedores que no están en el archivo:</translation>
    </message>
    <message>
        <source>transponders skipped:</source>
        <translation>transpondedores omitidos:</translation>
    </message>
    <message>
        <source>(no satellite)</source>
        <translation>(sin satélite)</translation>
    </message>
    <message>
        <source>Transponders of %1 from %2:</source>
        <extracomment>%1 is the satellite with its position, %2 the file&apos;s name.</extracomment>
        <translation>Transpondedores de %1 según %2:</translation>
    </message>
    <message>
        <source>Transponders from %1:</source>
        <extracomment>%1 is the file&apos;s name.</extracomment>
        <translation>Transpondedores de %1:</translation>
    </message>
    <message>
        <source>The new transponders do not fit. &quot;Apply changes only&quot; takes the changed ones; the new ones count as skipped (no room).</source>
        <translation>Los transpondedores nuevos no caben. &quot;Aplicar solo los cambios&quot; aplica los modificados; los nuevos cuentan como omitidos (sin espacio).</translation>
    </message>
    <message>
        <source>The file has no satellite at %1.</source>
        <extracomment>%1 is an orbital position such as 19.2E.</extracomment>
        <translation>El archivo no tiene ningún satélite en %1.</translation>
    </message>
    <message>
        <source>Transponder changes</source>
        <translation>Cambios de transpondedores</translation>
    </message>
    <message>
        <source>Satellite / change</source>
        <translation>Satélite / cambio</translation>
    </message>
    <message>
        <source>Transponder</source>
        <translation>Transpondedor</translation>
    </message>
    <message numerus="yes">
        <source>%n added</source>
        <translation>
            <numerusform>%n añadido</numerusform>
            <numerusform>%n añadidos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n changed</source>
        <translation>
            <numerusform>%n modificado</numerusform>
            <numerusform>%n modificados</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n not in the file</source>
        <translation>
            <numerusform>%n no está en el archivo</numerusform>
            <numerusform>%n no están en el archivo</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n skipped</source>
        <translation>
            <numerusform>%n omitido</numerusform>
            <numerusform>%n omitidos</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>satellite heading</comment>
        <extracomment>A satellite&apos;s heading: %1 is the satellite, %2 its counts.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Between the counts of a satellite&apos;s heading.</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <source>added</source>
        <comment>a transponder</comment>
        <translation>añadido</translation>
    </message>
    <message>
        <source>changed</source>
        <comment>a transponder</comment>
        <translation>modificado</translation>
    </message>
    <message>
        <source>skipped</source>
        <comment>a transponder</comment>
        <translation>omitido</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>skipped transponder</comment>
        <extracomment>%1 is the file&apos;s transponder, %2 why it was skipped.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>not in the file</source>
        <comment>a transponder</comment>
        <translation>no está en el archivo</translation>
    </message>
    <message>
        <source>Apply changes only</source>
        <extracomment>A button: changes the transponders as the review shows.</extracomment>
        <translation>Aplicar solo los cambios</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
</context>
<context>
    <name>tt::UserListsEditorWindow</name>
    <message>
        <source>edit user lists</source>
        <translation>Editar listas de favoritos</translation>
    </message>
    <message>
        <source>Rename</source>
        <extracomment>A button: renames the user list shown.</extracomment>
        <translation>Renombrar</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>A button: saves the user lists and closes the window.</extracomment>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>User list</source>
        <translation>Lista de favoritos</translation>
    </message>
    <message>
        <source>Channels from</source>
        <translation>Canales de</translation>
    </message>
    <message>
        <source>User list channels</source>
        <translation>Canales de la lista de favoritos</translation>
    </message>
    <message>
        <source>Channels to add</source>
        <translation>Canales para añadir</translation>
    </message>
    <message>
        <source>Add to list</source>
        <translation>Añadir a la lista</translation>
    </message>
    <message>
        <source>Remove from list</source>
        <translation>Quitar de la lista</translation>
    </message>
    <message>
        <source>Add the selected channels to the list (or drag them onto it)</source>
        <translation>Añadir a la lista los canales seleccionados (o arrastrarlos a ella)</translation>
    </message>
    <message>
        <source>Remove the selected entries from the list</source>
        <translation>Quitar de la lista las entradas seleccionadas</translation>
    </message>
</context>
</TS>
